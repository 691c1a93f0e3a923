// The program's faces, and fitting a face to the design's captions.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <span>

class QLabel;

namespace hirameki {

// The faces the program's text is set in, best first: compact Japanese UI
// faces, as the design's boxes were sized for (a Japanese UI face at 9 pt).
// Each platform names only its own faces: every absent face in a family
// list costs a font search.
QStringList ProgramFaces();

// Of the desktop's Japanese faces, the one that sets its letters most
// proportionally, as measured on its glyphs: first one whose kana differ in
// width, as MS PGothic's do, then one whose Latin letters do; the first of
// the desktop's Japanese faces if none does, or nothing if it has none.
// (Qt's fixed-pitch flag cannot tell: it is off for every Japanese face,
// the monospaced ones too.)
QString MostProportionalJapaneseFace();

// The room a caption's text has on its control, in pixels.
struct CaptionRoom {
    QString text;
    int width = 0;
    int height = 0;
    bool wraps = false;   // a label wraps at word boundaries; other captions keep one line
    QString breakBefore;  // text that must begin a line of its own, if any
};

// Whether the text, laid out in that font as Qt draws it, keeps all of its
// lines within the room. The lines are measured in the faces that really
// supply the text's characters: where the font's first family has no kana
// (a Latin face first, a Japanese fallback beneath), the fallback's taller
// lines and wider glyphs count.
bool Fits(const QFont& font, const CaptionRoom& room);

// Moves a label's text down by what its first line's ink reaches above the
// line's top: a few faces draw their tallest kanji a pixel above their
// ascent, which the label's top would cut.
void KeepInkInside(QLabel* label);

// Moves a one-line label's text up or down within the label so that the
// middle of its ink stands `y` pixels below the label's top, in the faces
// that really draw it: faces set a dash, say, at heights up to five pixels
// apart.
void PlaceInkMiddle(QLabel* label, qreal y);

// The design's controls were drawn for faces whose lines are about as tall
// as their size (MS UI Gothic, IPA Gothic). Another face may have taller
// lines (Noto Sans CJK's are nearly one and a half times its size) or wider
// kana, and would wrap away or cut a caption; it is set at the largest pixel
// size at which every caption fits. A face that fits keeps its size as it is.
// Never below three quarters of its size: past that the text is too small to
// read, and a cut caption is the lesser fault.
QFont FittedToCaptions(QFont font, std::span<const CaptionRoom> rooms);

}  // namespace hirameki
