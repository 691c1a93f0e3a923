/*
 * Checks the pickers for the horse race, the lottery and the digit game in two ways. The
 * table-driven tests feed scripted draws through `FixedDraws`, so both the result and the number
 * of draws consumed are known exactly. The Fairness tests pass no draw source; they tally many
 * picks into counts and hold the chi-square statistic below a limit for the matching degrees of
 * freedom. `ASSERT` checks come before the tallying there, because a picked value is used directly
 * as a vector index.
 */
#include "chi_square.h"
#include "fixed_draws.h"
#include "named_case.h"
#include "horses.h"
#include "lotto.h"
#include "numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace hirameki;
using test::FixedDraws;
using Tokens = std::vector<std::string>;

namespace {

// Keeps the order of the tokens, so a comparison with a case's list checks the sorting as well as
// the content.
Tokens Texts(const std::vector<Token>& tokens)
{
    Tokens texts;
    for (Token t : tokens)
        texts.push_back(t.String());
    return texts;
}

// --- horse race --------------------------------------------------------------

struct HorseCase {
    // Becomes the test name's suffix, so it must be unique within the suite and hold only letters,
    // digits and underscores, as GoogleTest demands.
    const char* name;
    int fieldSize;
    HorseBet bet;
    std::vector<int> draws;      // numbers DrawFrom1To yields, in turn
    std::vector<int> expected;
};

class PickHorsesTest : public ::testing::TestWithParam<HorseCase> {};

TEST_P(PickHorsesTest, RedrawsUntilEachRunnerIsNew)
{
    const HorseCase& c = GetParam();
    // The upper bound given here must be the one the picker draws with; with another, the scripted
    // numbers would scale to different ones.
    auto draws = FixedDraws::Numbers(c.draws, c.fieldSize);
    const auto runners = PickHorses(static_cast<std::int16_t>(c.fieldSize), c.bet, draws);
    EXPECT_EQ(std::vector<int>(runners.begin(), runners.end()), c.expected);
    EXPECT_EQ(draws.taken(), c.draws.size()) << "every draw given, and no more, is used";
}

// In third_redrawn_on_first_and_second, 2 and 5 fill the first two places, then 2, 5, 5, 2 are
// refused for the third and 1 is taken: seven draws for three runners. Results stay in drawn
// order, since the order of finish is part of the bet.
INSTANTIATE_TEST_SUITE_P(Sequences, PickHorsesTest,
    ::testing::Values(
        HorseCase{"umatan_two_draws", 5, HorseBet::Umatan, {3, 1}, {3, 1}},
        HorseCase{"umatan_redraws_second", 5, HorseBet::Umatan, {4, 4, 4, 2}, {4, 2}},
        HorseCase{"sanrentan_three_draws", 18, HorseBet::Sanrentan, {18, 1, 9}, {18, 1, 9}},
        HorseCase{"third_redrawn_on_first_and_second", 5, HorseBet::Sanrentan,
                  {2, 5, 2, 5, 5, 2, 1}, {2, 5, 1}},
        HorseCase{"repeats_not_kept_across_positions", 6, HorseBet::Sanrentan,
                  {6, 6, 6, 6, 5, 6, 5, 4}, {6, 5, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// No leading zero, unlike the two-digit lottery tokens.
TEST(RunnerText, IsPlainDecimal)
{
    EXPECT_EQ(RunnerText(1), "1");
    EXPECT_EQ(RunnerText(7), "7");
    EXPECT_EQ(RunnerText(10), "10");
    EXPECT_EQ(RunnerText(18), "18");
}

// --- lottery -----------------------------------------------------------------

struct LottoCase {
    const char* name;
    LottoKind kind;
    // Includes the repeats to be refused, so it may be longer than `expected`.
    std::vector<int> draws;
    Tokens expected;
    // The accepted tokens in drawn order, each followed by a slash; refused repeats leave no
    // trace.
    std::string usedTokens;
};

class PickLottoTest : public ::testing::TestWithParam<LottoCase> {};

TEST_P(PickLottoTest, AcceptsNewTokensAndSortsThem)
{
    const LottoCase& c = GetParam();
    auto draws = FixedDraws::Numbers(c.draws, c.kind == LottoKind::Loto6 ? 43 : 31);
    MemoryTokenList sorter;
    const LottoDrawing d = DrawLotto(c.kind, sorter, draws);
    EXPECT_EQ(Texts(d.tokens), c.expected);
    EXPECT_EQ(d.usedTokens.Text(), c.usedTokens);
    EXPECT_EQ(draws.taken(), c.draws.size());
    EXPECT_EQ(sorter.Count(), 0u) << "the list is empty again on return";
    if (c.kind == LottoKind::MiniLoto) {
        EXPECT_EQ(d.tokenSlots.at(5).Text(), "") << "a Mini Loto pick never touches slot 5";
    }
}

// In mini_rejects_repeats seven draws give five tokens, as the second and third 5 are refused. The
// 41, 14 case guards the slash too: run together they would read 4114, which holds 11.
INSTANTIATE_TEST_SUITE_P(Sequences, PickLottoTest,
    ::testing::Values(
        LottoCase{"loto6_unsorted_draws", LottoKind::Loto6, {40, 7, 23, 1, 31, 15},
                  {"01", "07", "15", "23", "31", "40"}, "40/07/23/01/31/15/"},
        LottoCase{"mini_rejects_repeats", LottoKind::MiniLoto, {5, 5, 5, 17, 2, 30, 11},
                  {"02", "05", "11", "17", "30"}, "05/17/02/30/11/"},
        // Without the separators 1234 would hold 23.
        LottoCase{"separator_keeps_12_34_apart_from_23", LottoKind::Loto6, {12, 34, 23, 1, 2, 3},
                  {"01", "02", "03", "12", "23", "34"}, "12/34/23/01/02/03/"},
        LottoCase{"separator_keeps_41_14_apart_from_11_and_04", LottoKind::Loto6,
                  {41, 14, 11, 4, 1, 43}, {"01", "04", "11", "14", "41", "43"},
                  "41/14/11/04/01/43/"},
        LottoCase{"loto6_extremes", LottoKind::Loto6, {43, 1, 43, 43, 10, 9, 42, 2},
                  {"01", "02", "09", "10", "42", "43"}, "43/01/10/09/42/02/"},
        LottoCase{"mini_extremes", LottoKind::MiniLoto, {31, 1, 31, 30, 2, 3},
                  {"01", "02", "03", "30", "31"}, "31/01/30/02/03/"}),
    [](const auto& info) { return std::string(info.param.name); });

// The second pick draws 6 and 5, which the first one also held. They must be accepted, as repeats
// count only within one pick, and nothing of the first may remain in the shared list.
TEST(PickLotto, ASecondPickWithTheSameListReturnsOnlyItsOwnTokens)
{
    MemoryTokenList sorter;
    auto first = FixedDraws::Numbers({1, 2, 3, 4, 5, 6}, 43);
    auto second = FixedDraws::Numbers({6, 5, 40, 41, 42, 43}, 43);
    EXPECT_EQ(Texts(PickLotto(LottoKind::Loto6, sorter, first)), (Tokens{"01", "02", "03", "04", "05", "06"}));
    EXPECT_EQ(Texts(PickLotto(LottoKind::Loto6, sorter, second)), (Tokens{"05", "06", "40", "41", "42", "43"}));
}

TEST(TokenText, HasTwoDigits)
{
    EXPECT_EQ(TokenText(1).Text(), "01");
    EXPECT_EQ(TokenText(9).Text(), "09");
    EXPECT_EQ(TokenText(10).Text(), "10");
    EXPECT_EQ(TokenText(31).Text(), "31");
    EXPECT_EQ(TokenText(43).Text(), "43");
}

// Text order matches number order only because of the leading zero: "07" sorts before "10", while
// "7" would sort after it.
TEST(MemoryTokenList, KeepsTextOrder)
{
    MemoryTokenList list;
    for (int n : {31, 7, 43, 10, 1})
        list.Add(TokenText(static_cast<std::int16_t>(n)));
    EXPECT_EQ(list.ItemAt(0).Text(), "01");
    EXPECT_EQ(list.ItemAt(1).Text(), "07");
    EXPECT_EQ(list.ItemAt(4).Text(), "43");
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
}

// --- Numbers -----------------------------------------------------------------

struct NumbersCase {
    const char* name;
    NumbersKind kind;
    // May hold more values than positions: repeats_stay offers a fourth to a three-digit pick, and
    // the final check on `taken()` shows that it stays unused.
    std::vector<float> values;
    std::vector<float> expected;
};

class PickNumbersTest : public ::testing::TestWithParam<NumbersCase> {};

TEST_P(PickNumbersTest, OneDrawPerPositionInDrawnOrder)
{
    const NumbersCase& c = GetParam();
    FixedDraws draws(c.values);
    std::vector<std::pair<int, float>> received;
    const auto digits = PickNumbers(c.kind, [&](int position, float digit) {
        // Position k arrives before draw k + 1 is made.
        EXPECT_EQ(draws.taken(), static_cast<std::size_t>(position));
        received.emplace_back(position, digit);
    }, draws);
    EXPECT_EQ(digits, c.expected);
    // Must stop the test on a mismatch, because the loop below indexes `c.expected` by the size of
    // `received`.
    ASSERT_EQ(received.size(), c.expected.size());
    for (std::size_t k = 0; k < received.size(); ++k) {
        EXPECT_EQ(received[k].first, static_cast<int>(k + 1));
        EXPECT_EQ(received[k].second, c.expected[k]);
    }
    EXPECT_EQ(draws.taken(), c.expected.size());
}

// 0.699999988 times 10 lies just below 7 and must give 6; a product rounded to single precision
// would reach 7.0.
INSTANTIATE_TEST_SUITE_P(Sequences, PickNumbersTest,
    ::testing::Values(
        NumbersCase{"four_not_sorted", NumbersKind::Numbers4, {0.91f, 0.15f, 0.5f, 0.3f}, {9, 1, 5, 3}},
        NumbersCase{"repeats_stay", NumbersKind::Numbers3, {0.71f, 0.75f, 0.79f, 0.1f}, {7, 7, 7}},
        NumbersCase{"extremes", NumbersKind::Numbers3,
                    {0.0f, std::nextafter(1.0f, 0.0f), 0.699999988f}, {0, 9, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PickNumbers, WithoutReceiverGivesTheSameDigits)
{
    FixedDraws draws({0.91f, 0.15f, 0.5f, 0.3f});
    EXPECT_EQ(PickNumbers(NumbersKind::Numbers4, draws), (std::vector<float>{9, 1, 5, 3}));
}

// The digits are floats, yet their text must show no decimal point.
TEST(DigitText, IsOneCharacter)
{
    EXPECT_EQ(DigitText(0.0f), "0");
    EXPECT_EQ(DigitText(5.0f), "5");
    EXPECT_EQ(DigitText(9.0f), "9");
}

// --- fairness with the program's own generator -------------------------------

TEST(Fairness, FirstRunnerAndOrderedPairsAreEven)
{
    for (int n : {5, 18}) {
        std::vector<long> first(static_cast<std::size_t>(n), 0);
        // One cell per ordered pair, with the first runner as the high place. For n = 5 the pick
        // 2, 5, 1 counts in pair cell 1 * 5 + 4 = 9 and triple cell 9 * 5 + 0 = 45.
        std::vector<long> pairs(static_cast<std::size_t>(n * n), 0);
        std::vector<long> triples(static_cast<std::size_t>(n * n * n), 0);
        const int picks = 200000;
        for (int i = 0; i < picks; ++i) {
            const auto r = PickHorses(static_cast<std::int16_t>(n), HorseBet::Sanrentan);
            ASSERT_EQ(r.size(), 3u);
            ASSERT_TRUE(r[0] != r[1] && r[0] != r[2] && r[1] != r[2]);
            for (auto v : r)
                ASSERT_TRUE(v >= 1 && v <= n);
            ++first[static_cast<std::size_t>(r[0] - 1)];
            ++pairs[static_cast<std::size_t>((r[0] - 1) * n + r[1] - 1)];
            ++triples[static_cast<std::size_t>(((r[0] - 1) * n + r[1] - 1) * n + r[2] - 1)];
        }
        // Only the ordered pairs and triples of different runners can occur.
        auto possible = [](std::vector<long> counts) {
            // Cells such as (3, 3) stay at zero by rule and would spoil an even-spread test. This
            // also drops a possible pair that never came up, which is why the number of remaining
            // cells is checked: 20 for n = 5, 306 for n = 18.
            std::erase(counts, 0L);
            return counts;
        };
        const auto usedPairs = possible(pairs);
        EXPECT_EQ(usedPairs.size(), static_cast<std::size_t>(n * (n - 1)));
        EXPECT_LT(test::ChiSquare(first), test::ChiSquareLimit(n - 1)) << "n=" << n;
        EXPECT_LT(test::ChiSquare(usedPairs), test::ChiSquareLimit(n * (n - 1) - 1)) << "n=" << n;
        // With 5 runners there are 5 * 4 * 3 = 60 triples of about 3333 picks each; with 18 there
        // would be 4896 of only about 41.
        if (n == 5) {
            const auto usedTriples = possible(triples);
            EXPECT_EQ(usedTriples.size(), 60u);
            EXPECT_LT(test::ChiSquare(usedTriples), test::ChiSquareLimit(59));
        }
    }
}

TEST(Fairness, LotteryNumbersAreEven)
{
    for (auto kind : {LottoKind::Loto6, LottoKind::MiniLoto}) {
        const int max = kind == LottoKind::Loto6 ? 43 : 31;
        std::vector<long> counts(static_cast<std::size_t>(max), 0);
        MemoryTokenList sorter;
        for (int i = 0; i < 100000; ++i) {
            const auto tokens = Texts(PickLotto(kind, sorter));
            ASSERT_TRUE(std::is_sorted(tokens.begin(), tokens.end()));
            // Sorted order alone would let equal neighbours pass; the set's size shows that no
            // token repeats.
            ASSERT_EQ(std::set<std::string>(tokens.begin(), tokens.end()).size(), tokens.size());
            for (const auto& t : tokens) {
                ASSERT_EQ(t.size(), 2u);
                // Reads base 10 by default, so the leading zero does no harm: "08" gives 8.
                const int v = std::stoi(t);
                ASSERT_TRUE(v >= 1 && v <= max) << t;
                ++counts[static_cast<std::size_t>(v - 1)];
            }
        }
        // Numbers within one drawing differ, so the counts vary less than independent draws would:
        // the statistic averages 43 - 6 = 37 for Loto 6, not 42. The limit is therefore somewhat
        // lenient.
        EXPECT_LT(test::ChiSquare(counts), test::ChiSquareLimit(max - 1));
    }
}

TEST(Fairness, DigitsAndDigitPairsAreEven)
{
    std::vector<long> digits(10, 0);
    std::vector<long> neighbours(100, 0);  // consecutive digits are independent
    for (int i = 0; i < 200000; ++i) {
        const auto d = PickNumbers(NumbersKind::Numbers4);
        ASSERT_EQ(d.size(), 4u);
        for (std::size_t k = 0; k < d.size(); ++k) {
            ++digits[static_cast<std::size_t>(d[k])];
            // The first digit has no predecessor, so each pick adds three pairs. A 7 followed by a
            // 1 counts in cell 71; the float arithmetic is exact for such small whole numbers.
            if (k > 0)
                ++neighbours[static_cast<std::size_t>(d[k - 1] * 10 + d[k])];
        }
    }
    EXPECT_LT(test::ChiSquare(digits), test::ChiSquareLimit(9));
    EXPECT_LT(test::ChiSquare(neighbours), test::ChiSquareLimit(99));
}

}  // namespace
