// How readable one colour is on another.
#pragma once

#include <QColor>

namespace hirameki {

// The contrast ratio of two colours as the Web Content Accessibility
// Guidelines define it: from 1 (the same) to 21 (black on white). Text wants
// at least 4.5.
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace hirameki
