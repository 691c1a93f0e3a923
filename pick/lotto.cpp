#include "lotto.h"

#include <cstring>

namespace hirameki {

void MemoryTokenList::Add(Token token)
{
    // Before the first entry that follows it, that is after every entry it
    // does not come before: counted over all entries, since a binary search
    // would branch on each comparison of random tokens.
    std::size_t place = 0;
    for (const Token& item : items_)
        place += token < item ? 0U : 1U;
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(place), token);
}

Token MemoryTokenList::ItemAt(int position) const
{
    return items_.at(static_cast<std::size_t>(position));
}

void MemoryTokenList::Clear()
{
    items_.clear();
}

Token TokenText(std::int16_t number)
{
    return {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
}

bool UsedTokens::Contains(Token token) const
{
    const auto& needle = token.Chars();
    // Every place is compared, without stopping at the first match: a search
    // that branches on each character costs a pick more than its draws.
    bool found = false;
    for (std::size_t at = 0; at + needle.size() <= length_; ++at)
        found |= std::memcmp(chars_.data() + at, needle.data(), needle.size()) == 0;
    return found;
}

void UsedTokens::Append(Token token)
{
    for (char c : token.Chars())
        chars_.at(length_++) = c;
    chars_.at(length_++) = '/';
}

LottoDrawing DrawLotto(LottoKind kind, SortedTokenList& sorter, DrawSource& source)
{
    const std::size_t count = FactsOfKind(kind).count;
    const std::int16_t max = FactsOfKind(kind).max;

    LottoDrawing d;
    d.tokens.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Token token;
        do {
            token = TokenText(DrawFrom1To(max, source));
        } while (d.usedTokens.Contains(token));
        d.tokenSlots.at(i) = token;
        d.usedTokens.Append(token);
        sorter.Add(token);
    }
    for (std::size_t position = 0; position < count; ++position)
        d.tokens.push_back(sorter.ItemAt(static_cast<int>(position)));
    sorter.Clear();
    return d;
}

std::vector<Token> PickLotto(LottoKind kind, SortedTokenList& sorter, DrawSource& source)
{
    return DrawLotto(kind, sorter, source).tokens;
}

std::vector<Token> PickLotto(LottoKind kind, DrawSource& source)
{
    MemoryTokenList sorter;
    return PickLotto(kind, sorter, source);
}

}  // namespace hirameki
