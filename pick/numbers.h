// Numbers pick: three (ﾅﾝﾊﾞｰｽﾞ3) or four (ﾅﾝﾊﾞｰｽﾞ4) digits in the order drawn.
#pragma once

#include "draw.h"

#include <functional>
#include <string>
#include <vector>

namespace hirameki {

enum class NumbersKind { Numbers3, Numbers4 };

// Told of position k (1-based) and its digit before draw k + 1 is made.
using DigitReceiver = std::function<void(int position, float digit)>;

std::vector<float> PickNumbers(NumbersKind kind, DrawSource& source = ProgramDraws());
std::vector<float> PickNumbers(NumbersKind kind, const DigitReceiver& onDigit,
                               DrawSource& source = ProgramDraws());

// "0" .. "9".
std::string DigitText(float digit);

}  // namespace hirameki
