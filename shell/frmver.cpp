#include "frmver.h"

#include "centring.h"
#include "contrast.h"
#include "fonts.h"
#include "readaloud.h"
#include "windowid.h"

#include <QEvent>
#include <QFontDatabase>
#include <QRegularExpression>

#include <algorithm>

namespace hirameki {

namespace {
// The contrast text needs to be read easily (WCAG 2, level AA).
constexpr double kReadableContrast = 4.5;
}  // namespace

frmVer::frmVer(FormHost& host) : Form(host, kDesign) {}

QFont frmVer::TitleFont()
{
    QFont font;
    // The design's face first (its Japanese name, then its English one),
    // then the program's own.
    QStringList families = QStringList{QString::fromUtf8("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic")} + ProgramFaces();
    // On a desk with none of these, the Japanese face it has that is most
    // like the design's proportional one: left to itself Qt would take a
    // Latin face first, and the first Japanese face may be monospaced.
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    if (std::none_of(families.begin(), families.end(), [&](const QString& f) { return japanese.contains(f); }))
        if (const QString face = MostProportionalJapaneseFace(); !face.isEmpty())
            families << face;
    font.setFamilies(families);
    font.setPointSizeF(11.25);
    font.setWeight(QFont::Normal);
    font.setItalic(true);
    // Label1 holds two lines of the title, "for Windows" on the second. A
    // smaller face also shrinks the run of spaces, until "for" would come up
    // onto the first line.
    const CaptionRoom room{QString::fromUtf8(kTitle.caption), TwipsToPixels(kTitle.width), TwipsToPixels(kTitle.height), true,
                           QStringLiteral("for Windows")};
    return FittedToCaptions(font, std::span(&room, 1));
}

void frmVer::Bind()
{
    Label1->setFont(TitleFont());
    // Its face was fitted with room for ink above the first line (a few
    // faces reach above their ascent): that room is taken here.
    KeepInkInside(Label1);
    // Read and brailled without the run of spaces that only breaks its line.
    Label1->setAccessibleName(
        QString::fromUtf8(kVersionTitle).replace(QRegularExpression(QStringLiteral(" {2,}")), QString()));
    ColourLabels();
    // The desktop's colours may change while the window is open.
    window()->installEventFilter(this);
    ReadTextsOnOpen(window());
    // A screen reader reads a dialog's labels as it opens but passes over one
    // as short as the version line; the window's description carries it.
    window()->setAccessibleDescription(Label2->text());
}

void frmVer::cmdRtn_Click()
{
    host_.SwitchWindow(*this, WindowId::frmMenu);
}

void frmVer::ColourLabels()
{
    // Black, as designed, on the light backgrounds it was made for; where the
    // desktop's background is too dark for black to be read (a dark or high
    // contrast theme), the desktop's own text colour.
    const bool blackReads = ContrastRatio(Qt::black, window()->palette().color(QPalette::Window)) >= kReadableContrast;
    for (QLabel* label : {Label1.data(), Label2.data(), Label3.data()}) {
        if (!label)
            continue;
        QPalette own;  // nothing set: the window's colours
        if (blackReads)
            own.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(own);
    }
}

bool frmVer::eventFilter(QObject* watched, QEvent* event)
{
    // After Qt has given the window the desktop's new colours. The event's
    // kind is looked at first: the window is watched until it is gone, and
    // while it is being destroyed it is no window any more.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::ThemeChange) && watched == window())
        ColourLabels();
    return Form::eventFilter(watched, event);
}

void frmVer::Load()
{
    CentreOnScreen(window());
}

}  // namespace hirameki
