#include "lotto.h"

#include <algorithm>

namespace hirameki {

void MemoryTokenList::Add(const std::string& text)
{
    items_.insert(std::upper_bound(items_.begin(), items_.end(), text), text);
}

std::string MemoryTokenList::ItemAt(int position) const
{
    return items_.at(static_cast<std::size_t>(position));
}

void MemoryTokenList::Clear()
{
    items_.clear();
}

std::string TokenText(std::int16_t number)
{
    return {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
}

LottoDrawing DrawLotto(LottoKind kind, SortedTokenList& sorter, DrawSource& source)
{
    const int count = kind == LottoKind::Loto6 ? 6 : 5;
    const std::int16_t max = kind == LottoKind::Loto6 ? 43 : 31;

    LottoDrawing d;
    d.usedTokens.reserve(3 * static_cast<std::size_t>(count));
    d.tokens.reserve(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        std::string token;
        // Each token is followed by "/" in usedTokens, so a two-digit match can
        // only be a whole earlier token: 12/34/ holds no 23.
        do {
            token = TokenText(DrawFrom1To(max, source));
        } while (d.usedTokens.find(token) != std::string::npos);
        d.tokenSlots.at(i) = token;
        d.usedTokens += d.tokenSlots.at(i);
        d.usedTokens += '/';
        sorter.Add(d.tokenSlots.at(i));
    }
    for (int position = 0; position < count; ++position)
        d.tokens.push_back(sorter.ItemAt(position));
    sorter.Clear();
    return d;
}

std::vector<std::string> PickLotto(LottoKind kind, SortedTokenList& sorter, DrawSource& source)
{
    return DrawLotto(kind, sorter, source).tokens;
}

std::vector<std::string> PickLotto(LottoKind kind, DrawSource& source)
{
    MemoryTokenList sorter;
    return PickLotto(kind, sorter, source);
}

}  // namespace hirameki
