/*
 * Draws three or four independent digits, repeats allowed, and reports each to an optional
 * receiver before drawing the next.
 */
#include "numbers.h"

namespace hirameki {

std::vector<float> PickNumbers(NumbersKind kind, DrawSource& source)
{
    return PickNumbers(kind, DigitReceiver{}, source);
}

std::vector<float> PickNumbers(NumbersKind kind, const DigitReceiver& onDigit, DrawSource& source)
{
    const int count = kind == NumbersKind::Numbers4 ? 4 : 3;
    std::vector<float> digits;
    digits.reserve(static_cast<std::size_t>(count));
    for (int position = 1; position <= count; ++position) {
        digits.push_back(DrawDigit(source));
        // The shorter overload passes an empty receiver, and calling an empty std::function would
        // throw.
        if (onDigit)
            onDigit(position, digits.back());
    }
    return digits;
}

std::string DigitText(float digit)
{
    return {static_cast<char>('0' + static_cast<int>(digit))};
}

}  // namespace hirameki
