#include "application.h"

#include "fonts.h"
#include "twips.h"

#include <QApplication>
#include <QFont>

namespace hirameki {

void SetProgramFont()
{
    // The design's boxes are sized for a compact Japanese UI face at 9 pt;
    // Qt's own default is wider and would clip captions.
    // Each platform names only its own faces: every absent face in the list
    // costs a font search at start.
    QFont font;
#ifdef Q_OS_WIN
    // IPA last, for a Windows without Japanese UI faces (as Wine is) that has it.
    font.setFamilies({QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"), QStringLiteral("MS UI Gothic"),
                      QStringLiteral("IPAPGothic")});
#else
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
#endif
    font.setPointSize(9);
    // A one-line control of the design is 255 twips (17 px) tall; the faces it
    // was drawn for fill 13 px of it. A face whose lines fill all 17 (Noto
    // Sans CJK at 9 pt) also sets its full-width kana wider than the design's
    // captions allow, so its lines must leave a pixel free.
    QApplication::setFont(FittedToLineHeight(font, TwipsToPixels(255) - 1));
}

}  // namespace hirameki
