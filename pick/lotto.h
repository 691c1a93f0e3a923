// Lottery pick: six of 1..43 (ロト6) or five of 1..31 (ミニロト) as two-digit
// tokens in ascending order.
#pragma once

#include "draw.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hirameki {

enum class LottoKind { Loto6, MiniLoto };

// What a pick of each kind draws: how many numbers, and the highest.
struct LottoKindFacts {
    LottoKind kind;
    std::size_t count;
    std::int16_t max;
};

inline constexpr LottoKindFacts kLottoKinds[] = {
    {LottoKind::Loto6, 6, 43},
    {LottoKind::MiniLoto, 5, 31},
};

constexpr const LottoKindFacts& FactsOfKind(LottoKind kind)
{
    for (const LottoKindFacts& facts : kLottoKinds)
        if (facts.kind == kind)
            return facts;
    return kLottoKinds[0];  // every kind has its row
}

// The most numbers a pick of any kind draws: the size of everything that
// holds one pick, so that a kind with more numbers cannot have too few slots.
inline constexpr std::size_t kMostLottoNumbers = [] {
    std::size_t most = 0;
    for (const LottoKindFacts& facts : kLottoKinds)
        most = facts.count > most ? facts.count : most;
    return most;
}();

// The text of one number: two digits, "01" .. "43"; empty in a slot that no
// draw has filled. Held as two characters by value, so that a pick neither
// allocates nor copies strings for its tokens.
class Token {
public:
    constexpr Token() = default;
    constexpr Token(char tens, char units) : chars_{tens, units} {}
    // The token of a text of two characters, as a list gives it back.
    static Token FromText(std::string_view text) { return {text.at(0), text.at(1)}; }

    std::string_view Text() const
    {
        return chars_[0] != '\0' ? std::string_view(chars_.data(), chars_.size()) : std::string_view{};
    }
    const std::array<char, 2>& Chars() const { return chars_; }
    std::string String() const { return std::string(Text()); }

    // Text order: by character code, the first character first. Both are
    // digits, so this is also the order of the numbers. Compared as one
    // number, without a branch per character.
    friend constexpr bool operator<(const Token& a, const Token& b) { return a.Key() < b.Key(); }
    friend constexpr bool operator==(const Token&, const Token&) = default;

private:
    constexpr unsigned Key() const
    {
        return static_cast<unsigned>(static_cast<unsigned char>(chars_[0])) << 8U | static_cast<unsigned char>(chars_[1]);
    }
    std::array<char, 2> chars_{};
};

// Tokens kept in ascending text order at all times.
class SortedTokenList {
public:
    virtual ~SortedTokenList() = default;
    virtual void Add(Token token) = 0;
    virtual Token ItemAt(int position) const = 0;
    virtual void Clear() = 0;
};

// The plain list for callers without a window.
class MemoryTokenList final : public SortedTokenList {
public:
    void Add(Token token) override;
    Token ItemAt(int position) const override;
    void Clear() override;
    std::size_t Count() const { return items_.size(); }

private:
    std::vector<Token> items_;
};

// "01" .. "43": two digits, a leading zero below 10.
Token TokenText(std::int16_t number);

// Every accepted token of a pick followed by "/". The most tokens a pick has
// and their separators fill it, so it lives without the heap.
class UsedTokens {
public:
    // A plain substring search. Every token is followed by "/", so a match of
    // two digits can only be a whole earlier token: 12/34/ holds no 23.
    bool Contains(Token token) const;
    void Append(Token token);
    std::string_view Text() const { return {chars_.data(), length_}; }

private:
    std::array<char, 3 * kMostLottoNumbers> chars_{};  // two digits and "/" a token; written with at()
    std::size_t length_ = 0;
};

// What one pick went through, for the pick itself and for tests.
struct LottoDrawing {
    std::array<Token, kMostLottoNumbers> tokenSlots;  // in the order drawn; read with at()
    UsedTokens usedTokens;
    std::vector<Token> tokens;        // the pick, ascending
};

LottoDrawing DrawLotto(LottoKind kind, SortedTokenList& sorter, DrawSource& source = ProgramDraws());

// One pick; sorter is empty on entry and empty again on return.
std::vector<Token> PickLotto(LottoKind kind, SortedTokenList& sorter, DrawSource& source = ProgramDraws());
std::vector<Token> PickLotto(LottoKind kind, DrawSource& source = ProgramDraws());

}  // namespace hirameki
