#include "chi_square.h"
#include "draw.h"
#include "fixed_draws.h"
#include "named_case.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

using namespace hirameki;

namespace {

const float kBelowOne = std::nextafter(1.0f, 0.0f);  // 1 - 2^-24

struct ScaleCase {
    const char* name;
    float r;
    std::int16_t n;
    std::int16_t expected;
};

class ScaleFrom1ToTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleFrom1ToTest, GivesTheShareThatHoldsR)
{
    const ScaleCase& c = GetParam();
    EXPECT_EQ(ScaleFrom1To(c.r, c.n), c.expected);
    test::FixedDraws draws({c.r});
    EXPECT_EQ(DrawFrom1To(c.n, draws), c.expected);
    EXPECT_EQ(draws.taken(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Edges, ScaleFrom1ToTest,
    ::testing::Values(
        ScaleCase{"zero_n5", 0.0f, 5, 1},
        ScaleCase{"zero_n43", 0.0f, 43, 1},
        ScaleCase{"below_one_n5", kBelowOne, 5, 5},
        ScaleCase{"below_one_n18", kBelowOne, 18, 18},
        ScaleCase{"below_one_n31", kBelowOne, 31, 31},
        ScaleCase{"below_one_n43", kBelowOne, 43, 43},
        ScaleCase{"below_one_n32767", kBelowOne, 32767, 32767},
        ScaleCase{"half_n18", 0.5f, 18, 10},
        ScaleCase{"half_n43", 0.5f, 43, 22},
        // 5 * 0.199999988 lies below 1; a product rounded to single precision
        // would reach 1.0 and give 2.
        ScaleCase{"just_below_fifth_n5", 0.199999988f, 5, 1},
        ScaleCase{"fifth_n5", 0.2f, 5, 2},
        ScaleCase{"n1_below_one", kBelowOne, 1, 1},
        ScaleCase{"n1_half", 0.5f, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct DigitCase {
    const char* name;
    float r;
    float expected;
};

class ScaleDigitTest : public ::testing::TestWithParam<DigitCase> {};

TEST_P(ScaleDigitTest, GivesTheTenthThatHoldsR)
{
    EXPECT_EQ(ScaleDigit(GetParam().r), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Edges, ScaleDigitTest,
    ::testing::Values(
        DigitCase{"zero", 0.0f, 0.0f},
        DigitCase{"below_one", kBelowOne, 9.0f},
        DigitCase{"half", 0.5f, 5.0f},
        DigitCase{"nearest_to_0_7", 0.699999988f, 6.0f},
        DigitCase{"nearest_to_0_3", 0.3f, 3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawValueFromWord, StaysBelowOneAndUsesTheTop24Bits)
{
    EXPECT_EQ(DrawValueFromWord(0), 0.0f);
    EXPECT_EQ(DrawValueFromWord(0xFFFFFFFFu), kBelowOne);
    EXPECT_EQ(DrawValueFromWord(0x800000FFu), 0.5f);
}

TEST(ClockReseededGenerator, GivesFreshValuesWithinOneClockTick)
{
    // Thousands of draws in a row fall within a few clock ticks; a reseed that
    // put the state back to a function of the clock alone would repeat words.
    ClockReseededGenerator generator;
    std::set<std::uint32_t> words;
    const int n = 100000;
    for (int i = 0; i < n; ++i)
        words.insert(generator.NextWord());
    // Among 1e5 fair 32-bit words 1.16 pairs coincide on average (Poisson);
    // 15 or more happen about once in 10^11 runs.
    EXPECT_GE(words.size(), static_cast<std::size_t>(n - 15));
}

TEST(ClockReseededGenerator, AClockThatStandsStillStillGivesFreshEvenValues)
{
    // Every reseed sees the same reading: the values must neither repeat nor
    // lose their spread.
    ClockReseededGenerator generator([]() -> std::uint64_t { return 1'700'000'000'000'000'000ULL; });
    std::set<std::uint32_t> words;
    std::vector<long> tenths(10, 0);
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        words.insert(generator.NextWord());
        ++tenths[static_cast<std::size_t>(ScaleDigit(generator.NextDraw()))];
    }
    // 4.66 coinciding pairs on average among 2e5 words; 30 or more about once
    // in 10^13 runs.
    EXPECT_GE(words.size(), static_cast<std::size_t>(n - 30));
    EXPECT_LT(test::ChiSquare(tenths), test::ChiSquareLimit(9));
}

// A clock that counts its readings and gives whatever reading a test sets.
struct CountingClock {
    static inline int reads = 0;
    static inline std::uint64_t reading = 1'700'000'000'000'000'000ULL;
    static std::uint64_t Read()
    {
        ++reads;
        return reading;
    }
};

TEST(ClockReseededGenerator, EachValueReadsTheClockOnceAndFollowsIt)
{
    // Every value reseeds from the clock: one reading per value, and two
    // generators that stand where they stood but read different clocks give
    // different values from then on.
    CountingClock::reads = 0;
    CountingClock::reading = 1'700'000'000'000'000'000ULL;
    ClockReseededGenerator generator(&CountingClock::Read);
    ClockReseededGenerator twin(&CountingClock::Read);
    for (int i = 1; i <= 5; ++i) {
        generator.NextWord();
        EXPECT_EQ(CountingClock::reads, 2 * i - 1);
        twin.NextDraw();
        EXPECT_EQ(CountingClock::reads, 2 * i);
    }
    // From one state, the same reading gives the same word and another
    // reading another word.
    ClockReseededGenerator same = generator;
    ClockReseededGenerator other = generator;
    const std::uint32_t word = generator.NextWord();
    EXPECT_EQ(same.NextWord(), word);
    CountingClock::reading += 1;
    EXPECT_NE(other.NextWord(), word);
}

TEST(ClockReseededGenerator, ValuesStayInTheUnitInterval)
{
    for (int i = 0; i < 100000; ++i) {
        const float r = NextDraw();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

}  // namespace
