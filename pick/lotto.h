// Lottery pick: six of 1..43 (ロト6) or five of 1..31 (ミニロト) as two-digit
// tokens in ascending order.
#pragma once

#include "draw.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hirameki {

enum class LottoKind { Loto6, MiniLoto };

// Texts kept in ascending text order at all times.
class SortedTokenList {
public:
    virtual ~SortedTokenList() = default;
    virtual void Add(const std::string& text) = 0;
    virtual std::string ItemAt(int position) const = 0;
    virtual void Clear() = 0;
};

// The plain list for callers without a window.
class MemoryTokenList final : public SortedTokenList {
public:
    void Add(const std::string& text) override;
    std::string ItemAt(int position) const override;
    void Clear() override;
    std::size_t Count() const { return items_.size(); }

private:
    std::vector<std::string> items_;
};

// "01" .. "43": two digits, a leading zero below 10.
std::string TokenText(std::int16_t number);

// What one pick went through, for the pick itself and for tests.
struct LottoDrawing {
    std::array<std::string, 6> tokenSlots;  // in the order drawn; read with at()
    std::string usedTokens;                 // every accepted token followed by "/"
    std::vector<std::string> tokens;        // the pick, ascending
};

LottoDrawing DrawLotto(LottoKind kind, SortedTokenList& sorter, DrawSource& source = ProgramDraws());

// One pick; sorter is empty on entry and empty again on return.
std::vector<std::string> PickLotto(LottoKind kind, SortedTokenList& sorter,
                                   DrawSource& source = ProgramDraws());
std::vector<std::string> PickLotto(LottoKind kind, DrawSource& source = ProgramDraws());

}  // namespace hirameki
