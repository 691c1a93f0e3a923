/*
 * Reduces each colour to one luminance, then divides the lighter by the darker, so argument order
 * doesn't matter.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace hirameki {

namespace {
double RelativeLuminance(const QColor& c)
{
    // Undoes the sRGB gamma, since the weights below hold only for linear light.
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}
}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Black against white: 1.05 / 0.05 = 21; the added 0.05 also keeps the divisor above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace hirameki
