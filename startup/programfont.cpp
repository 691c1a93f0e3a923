#include "application.h"

#include "design.h"
#include "fonts.h"

#include <QApplication>
#include <QFont>

#include <vector>

namespace hirameki {

void SetProgramFont(std::span<const WindowDesign* const> designs)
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
    std::vector<CaptionRoom> rooms;
    for (const WindowDesign* design : designs)
        for (CaptionRoom& room : CaptionRooms(*design))
            rooms.push_back(std::move(room));
    QApplication::setFont(FittedToCaptions(font, rooms));
}

}  // namespace hirameki
