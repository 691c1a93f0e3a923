/*
 * Turns clock readings into draw values and scales them to the ranges the pickers need. NextWord
 * reseeds, steps and mixes the state, DrawValueFromWord makes a fraction of the word, and the
 * Scale functions map that to a whole number. Callers that name no source share the one behind
 * CurrentSource, which ScopedProgramDraws replaces and later restores.
 */
#include "draw.h"

#include <chrono>
#include <cmath>

namespace hirameki {

namespace {
constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ULL;
}

std::uint64_t Mix64(std::uint64_t z)
{
    // Xor with a right shift and multiplication by an odd constant can both be undone modulo 2^64,
    // so no two inputs collide.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t ClockReading()
{
    return static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
}

void ClockReseededGenerator::Reseed(std::uint64_t clockReading)
{
    // Mix64 is a bijection, so with an unchanged reading each reseed still
    // moves the state along a permutation cycle instead of back to where the
    // previous reseed with that reading put it.
    state_ = Mix64(state_ ^ clockReading);
}

std::uint32_t ClockReseededGenerator::NextWord()
{
    Reseed(clock_());
    state_ += kGolden;
    return static_cast<std::uint32_t>(Mix64(state_) >> 32);
}

float ClockReseededGenerator::NextDraw()
{
    return DrawValueFromWord(NextWord());
}

float DrawValueFromWord(std::uint32_t word)
{
    // Word 0xFFFFFFFF gives 16777215 / 2^24, just below 1; converting all 32 bits to float could
    // round up to 1.
    return static_cast<float>(word >> 8) * 0x1p-24f;
}

namespace {
DrawSource*& CurrentSource()
{
    static ClockReseededGenerator generator;
    static DrawSource* current = &generator;
    return current;
}
}  // namespace

DrawSource& ProgramDraws()
{
    return *CurrentSource();
}

ScopedProgramDraws::ScopedProgramDraws(DrawSource& source) : previous_(CurrentSource())
{
    CurrentSource() = &source;
}

ScopedProgramDraws::~ScopedProgramDraws()
{
    CurrentSource() = previous_;
}

float NextDraw(DrawSource& source)
{
    return source.NextDraw();
}

std::int16_t ScaleFrom1To(float r, std::int16_t n)
{
    // With n = 43, r = 0.5 gives 22.5 and so 22.
    const double x = static_cast<double>(static_cast<float>(n)) * static_cast<double>(r) + 1.0;
    return static_cast<std::int16_t>(std::floor(x));
}

std::int16_t DrawFrom1To(std::int16_t n, DrawSource& source)
{
    return ScaleFrom1To(source.NextDraw(), n);
}

float ScaleDigit(float r)
{
    return static_cast<float>(std::floor(static_cast<double>(r) * 10.0));
}

float DrawDigit(DrawSource& source)
{
    return ScaleDigit(source.NextDraw());
}

}  // namespace hirameki
