/*
 * Measures the cost of a pick from its smallest part upwards: a clock reading, one draw, one
 * scaled draw, then whole lottery, horse and digit picks. Results go through DoNotOptimize so that
 * the compiler cannot drop the calls. Draws use the default source, so their timings include the
 * reseed.
 */
#include "draw.h"
#include "horses.h"
#include "lotto.h"
#include "numbers.h"

#include <benchmark/benchmark.h>

using namespace hirameki;

static void BM_ClockRead(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ClockReading());
}
BENCHMARK(BM_ClockRead);

static void BM_NextDraw(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(NextDraw());
}
BENCHMARK(BM_NextDraw);

static void BM_DrawFrom1To(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawFrom1To(43));
}
BENCHMARK(BM_DrawFrom1To);

static void BM_PickLotto(benchmark::State& state, LottoKind kind)
{
    // Kept across iterations: DrawLotto clears it after each pick.
    MemoryTokenList sorter;
    for (auto _ : state)
        benchmark::DoNotOptimize(PickLotto(kind, sorter));
}
BENCHMARK_CAPTURE(BM_PickLotto, Loto6, LottoKind::Loto6);
BENCHMARK_CAPTURE(BM_PickLotto, MiniLoto, LottoKind::MiniLoto);

static void BM_PickHorses(benchmark::State& state, std::int16_t n, HorseBet bet)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PickHorses(n, bet));
}
BENCHMARK_CAPTURE(BM_PickHorses, Sanrentan18, 18, HorseBet::Sanrentan);
// Here a third draw repeats an earlier runner with chance 2/5, against 2/18 above.
BENCHMARK_CAPTURE(BM_PickHorses, Sanrentan5, 5, HorseBet::Sanrentan);

static void BM_PickNumbers(benchmark::State& state, NumbersKind kind)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PickNumbers(kind));
}
BENCHMARK_CAPTURE(BM_PickNumbers, Numbers4, NumbersKind::Numbers4);

BENCHMARK_MAIN();
