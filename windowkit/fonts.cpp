#include "fonts.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace hirameki {

QFont FittedToLineHeight(QFont font, int lineHeight)
{
    if (QFontMetrics(font).lineSpacing() <= lineHeight)
        return font;
    const int designPixels = QFontInfo(font).pixelSize();
    if (designPixels <= 0)
        return font;
    // Never below three quarters of the design's size: past that the text is
    // too small to read, and a cut line is the lesser fault.
    int pixels = designPixels;
    for (; pixels > designPixels * 3 / 4; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).lineSpacing() <= lineHeight)
            break;
    }
    font.setPixelSize(pixels);
    return font;
}

}  // namespace hirameki
