#include "fonts.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>

namespace hirameki {

bool Fits(const QFont& font, const CaptionRoom& room)
{
    QTextLayout layout(room.text, font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(room.wraps ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    const qsizetype breakAt = room.breakBefore.isEmpty() ? -1 : room.text.lastIndexOf(room.breakBefore);
    bool broken = breakAt < 0;
    bool fits = true;
    qreal top = 0, bottom = 0;
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines) {
        line.setLineWidth(room.width);
        line.setPosition({0, top});
        // Lines stack by their height, which comes from the faces their
        // glyphs are drawn in; what must stay inside is the last line's ink.
        bottom = top + line.ascent();
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QRawFont face = run.rawFont();
            const auto glyphs = run.glyphIndexes();
            const auto positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i)
                bottom = std::max(bottom, positions[i].y() + face.boundingRect(glyphs[i]).bottom());
        }
        top += line.height();
        if (line.naturalTextWidth() > room.width)
            fits = false;
        const qsizetype start = line.textStart(), end = start + line.textLength();
        // The text to break before stands whole on a later line, with at most
        // spaces ahead of it there.
        if (breakAt >= start && breakAt < end)
            broken = lines > 0 && end >= breakAt + room.breakBefore.size()
                     && room.text.mid(start, breakAt - start).trimmed().isEmpty();
    }
    layout.endLayout();
    return fits && broken && bottom <= room.height;
}

QFont FittedToCaptions(QFont font, std::span<const CaptionRoom> rooms)
{
    auto all = [&rooms](const QFont& f) {
        for (const CaptionRoom& room : rooms)
            if (!Fits(f, room))
                return false;
        return true;
    };
    if (all(font))
        return font;
    const int designPixels = QFontInfo(font).pixelSize();
    if (designPixels <= 0)
        return font;
    int pixels = designPixels - 1;
    for (; pixels > designPixels * 3 / 4; --pixels) {
        font.setPixelSize(pixels);
        if (all(font))
            break;
    }
    font.setPixelSize(pixels);
    return font;
}

}  // namespace hirameki
