#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace hirameki {

namespace {
// How far ink reaches above its line's top, in whole pixels: the room it
// needs not to be cut on the finest screen the program draws on. Less than
// half a device pixel leaves that pixel row blank, but at scale 2 half a
// pixel is a whole row of device pixels.
int InkAbove(const QRectF& ink)
{
    const qreal scale = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return std::max(0, qCeil((-ink.top() * scale - 0.5) / scale));
}

// Lines as a caption lays them out: from the left, wrapped at word
// boundaries where it wraps.
QTextOption CaptionLines(bool wraps)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(wraps ? QTextOption::WordWrap : QTextOption::NoWrap);
    return option;
}

// The ink of a laid-out line: the glyphs' own outlines, in the faces that
// really draw them, not the line's box.
QRectF LineInk(const QTextLine& line)
{
    QRectF ink;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const auto glyphs = run.glyphIndexes();
        const auto positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            ink |= face.boundingRect(glyphs[i]).translated(positions[i]);
    }
    return ink;
}

// The vertical middle of a one-line text's ink below the top of its line.
struct OneLineInk {
    qreal middle = 0;
    qreal lineHeight = 0;
    bool any = false;
};

OneLineInk InkOfOneLine(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition({0, 0});
    layout.endLayout();
    const QRectF ink = LineInk(line);
    return {ink.center().y(), line.height(), !ink.isEmpty()};
}
}  // namespace

QStringList ProgramFaces()
{
#ifdef Q_OS_WIN
    // IPA last, for a Windows without Japanese UI faces (as Wine is) that has it.
    return {QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"), QStringLiteral("MS UI Gothic"),
            QStringLiteral("IPAPGothic")};
#else
    return {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
#endif
}

namespace {
// How proportionally a face sets its letters: 2 where a narrow kana is
// narrower than a wide one, 1 where only a narrow Latin letter is narrower
// than a wide one, 0 where each kind has one width (a monospaced face sets
// every kana a full em and every Latin letter half of one).
int Proportionality(const QString& family)
{
    QFont font(family);
    font.setPixelSize(64);
    const QRawFont face = QRawFont::fromFont(font, QFontDatabase::Japanese);
    auto narrower = [&face](char16_t narrow, char16_t wide) {
        const QList<quint32> glyphs = face.glyphIndexesForString(QString(QChar(narrow)) + QChar(wide));
        if (glyphs.size() != 2 || glyphs.contains(0))
            return false;
        const QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs);
        return advances[0].x() < advances[1].x();
    };
    if (narrower(u'ッ', u'ム') || narrower(u'ト', u'ひ'))
        return 2;
    return narrower(u'i', u'M') ? 1 : 0;
}
}  // namespace

QString MostProportionalJapaneseFace()
{
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    QString best;
    int most = -1;
    for (const QString& family : japanese) {
        const int proportionality = Proportionality(family);
        if (proportionality > most) {
            best = family;
            most = proportionality;
        }
        if (most == 2)
            break;
    }
    return best;
}

bool Fits(const QFont& font, const CaptionRoom& room)
{
    QTextLayout layout(room.text, font);
    layout.setTextOption(CaptionLines(room.wraps));
    const qsizetype breakAt = room.breakBefore.isEmpty() ? -1 : room.text.lastIndexOf(room.breakBefore);
    bool broken = breakAt < 0;
    bool fits = true;
    // A label draws its lines the face's leading apart (some faces have
    // more than a pixel of it), each line's top on a whole pixel.
    const qreal leading = QFontMetricsF(font).leading();
    qreal top = 0, bottom = 0;
    int above = 0;
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines) {
        line.setLineWidth(room.width);
        if (lines > 0)
            top = qCeil(top + leading);
        line.setPosition({0, top});
        // A line is as tall as the faces its glyphs are drawn in make it
        // (its unrounded ascent and descent); what must stay inside is its ink.
        const QRectF ink = LineInk(line);
        if (lines == 0)
            above = InkAbove(ink);
        bottom = std::max(top + line.ascent(), ink.bottom());
        top += line.ascent() + line.descent();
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
    // Ink above the first line's top is moved down into the label (KeepInkInside).
    return fits && broken && above + bottom <= room.height;
}

void KeepInkInside(QLabel* label)
{
    // The first line as the label lays it out, as Fits measured it.
    QTextLayout layout(label->text(), label->font());
    layout.setTextOption(CaptionLines(label->wordWrap()));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(label->contentsRect().width());
        line.setPosition({0, 0});
    }
    layout.endLayout();
    const int above = line.isValid() ? InkAbove(LineInk(line)) : 0;
    if (above > 0)
        label->setContentsMargins(0, above, 0, 0);
}

void PlaceInkMiddle(QLabel* label, qreal y)
{
    const OneLineInk ink = InkOfOneLine(label->font(), label->text());
    if (!ink.any)
        return;
    const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
    const int down = qRound(y - ink.middle);
    if (down >= 0) {
        label->setAlignment(horizontal | Qt::AlignTop);
        label->setContentsMargins(0, down, 0, 0);
    } else {
        // Margins cannot be negative: the line is set from the bottom of a
        // shorter room instead, and what it then holds above the label's
        // top is empty space.
        label->setAlignment(horizontal | Qt::AlignBottom);
        label->setContentsMargins(0, 0, 0, label->height() - qCeil(ink.lineHeight) - down);
    }
}

QFont FittedToCaptions(QFont font, std::span<const CaptionRoom> rooms)
{
    auto all = [&rooms](const QFont& f) {
        return std::all_of(rooms.begin(), rooms.end(), [&f](const CaptionRoom& room) { return Fits(f, room); });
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
