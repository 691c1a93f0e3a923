// Fitting a face to the design's lines.
#pragma once

#include <QFont>

namespace hirameki {

// The design's controls hold one line of a face whose lines are about as tall
// as its size (MS UI Gothic, IPA Gothic). A face with taller lines (Noto Sans
// CJK's are nearly one and a half times its size) would wrap away or cut a
// caption, so it is set at the largest pixel size whose lines fit `lineHeight`
// pixels. A face that fits keeps its size as it is.
QFont FittedToLineHeight(QFont font, int lineHeight);

}  // namespace hirameki
