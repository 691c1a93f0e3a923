// Random draws: every value comes from a generator that is reseeded from the
// system clock immediately before it is taken.
#pragma once

#include <cstdint>

namespace hirameki {

// The reading of the system clock that a reseed uses, in its finest unit.
std::uint64_t ClockReading();

// Where draw values come from. The program uses the clock-reseeded generator;
// tests hand the pickers a fixed sequence instead.
class DrawSource {
public:
    virtual ~DrawSource() = default;
    // One fresh value r with 0 <= r < 1, never 1.
    virtual float NextDraw() = 0;
};

// A SplitMix64 generator whose state the clock is mixed into before every
// value. The clock is folded into the current state, never put in its place:
// two reseeds within one clock tick still lead to two fresh values.
class ClockReseededGenerator final : public DrawSource {
public:
    using Clock = std::uint64_t (*)();

    // The system clock; tests may hand in a clock that stands still.
    explicit ClockReseededGenerator(Clock clock = &ClockReading) : clock_(clock) {}

    float NextDraw() override;

    // The raw 32-bit output of one full reseed-and-draw step.
    std::uint32_t NextWord();

private:
    void Reseed(std::uint64_t clockReading);
    Clock clock_;
    std::uint64_t state_ = 0;  // no seed is ever chosen by the program
};

// The SplitMix64 finaliser: a bijection of 64-bit words with strong mixing.
std::uint64_t Mix64(std::uint64_t z);

// The top 24 bits of a word scaled by 2^-24: exactly representable in single
// precision and always below 1.
float DrawValueFromWord(std::uint32_t word);

// The source every draw of the program uses: the clock-reseeded generator,
// unless a test has put another in its place.
DrawSource& ProgramDraws();

// Puts a test's source in place of the generator for as long as it lives.
class ScopedProgramDraws {
public:
    explicit ScopedProgramDraws(DrawSource& source);
    ~ScopedProgramDraws();
    ScopedProgramDraws(const ScopedProgramDraws&) = delete;
    ScopedProgramDraws& operator=(const ScopedProgramDraws&) = delete;

private:
    DrawSource* previous_;
};

float NextDraw(DrawSource& source = ProgramDraws());

// floor(n * r) + 1, computed in double precision so that the shares of [0, 1)
// are exact for every single-precision r. 1 <= n <= 32767.
std::int16_t DrawFrom1To(std::int16_t n, DrawSource& source = ProgramDraws());
std::int16_t ScaleFrom1To(float r, std::int16_t n);

// floor(r * 10) held as a single-precision whole number 0..9.
float DrawDigit(DrawSource& source = ProgramDraws());
float ScaleDigit(float r);

}  // namespace hirameki
