// What the platform's clock gives the reseed, and what a draw costs beside a
// clock reading: the smallest step between two readings, how many draws fall
// within one step, and the cost ratios draw / clock reading and Loto 6 pick /
// draw. Standard library only, so that it runs on Windows' runtime as it is.
#include "draw.h"
#include "lotto.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace {

using Steady = std::chrono::steady_clock;

template <typename F>
double NanosecondsPerCall(F&& f, int calls)
{
    double best = 1e300;
    for (int round = 0; round < 5; ++round) {
        const auto start = Steady::now();
        for (int i = 0; i < calls; ++i)
            f();
        best = std::min(best, std::chrono::duration<double, std::nano>(Steady::now() - start).count() / calls);
    }
    return best;
}

}  // namespace

int main()
{
    using namespace hirameki;
    constexpr double kNsPerTick = 1e9 * std::chrono::system_clock::period::num / std::chrono::system_clock::period::den;

    // The smallest step, and the draws taken between two changes of the reading.
    std::uint64_t smallest = UINT64_MAX;
    long steps = 0, draws = 0;
    std::uint64_t last = ClockReading();
    const auto until = Steady::now() + std::chrono::milliseconds(300);
    ClockReseededGenerator generator;
    volatile float sink = 0;
    while (Steady::now() < until) {
        sink = sink + generator.NextDraw();
        ++draws;
        const std::uint64_t now = ClockReading();
        if (now != last) {
            smallest = std::min(smallest, now - last);
            ++steps;
            last = now;
        }
    }
    volatile std::uint64_t reading = 0;
    const double clockNs = NanosecondsPerCall([&] { reading = reading + ClockReading(); }, 200000);
    const double drawNs = NanosecondsPerCall([&] { sink = sink + generator.NextDraw(); }, 200000);
    MemoryTokenList list;
    const double lottoNs = NanosecondsPerCall([&] { PickLotto(LottoKind::Loto6, list); }, 20000);

    const double perStep = static_cast<double>(draws) / static_cast<double>(std::max(steps, 1L));
    std::printf("clock step: smallest %.0f ns (clock unit %.0f ns), %.1f draws per step\n",
                static_cast<double>(smallest) * kNsPerTick, kNsPerTick, perStep);
    std::printf("clock reading %.1f ns, draw %.1f ns, Loto 6 pick %.0f ns\n", clockNs, drawNs, lottoNs);
    std::printf("ratios: draw / clock reading %.2f, Loto 6 pick / draw %.1f\n", drawNs / clockNs, lottoNs / drawNs);
    return 0;
}
