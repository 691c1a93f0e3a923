#include "application.h"

#include "design.h"
#include "fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include <cstdio>
#include <vector>

namespace hirameki {

void SetProgramFont(std::span<const WindowDesign* const> designs)
{
    // Without a face that has Japanese letters every caption is boxes, and
    // nothing on the screen could say why: the terminal can.
    if (QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        std::fputs(
#ifdef Q_OS_WIN
            "ひらめきトリオ: 日本語のフォントがありません (no font can show Japanese: add Windows' Japanese "
            "Supplemental Fonts)\n",
#else
            "ひらめきトリオ: 日本語のフォントがありません (no font can show Japanese: install one, such as "
            "fonts-ipafont-gothic or fonts-noto-cjk)\n",
#endif
            stderr);

    // The design's boxes are sized for a compact Japanese UI face at 9 pt;
    // Qt's own default is wider and would clip captions.
    QFont font;
    font.setFamilies(ProgramFaces());
    font.setPointSize(9);
    std::vector<CaptionRoom> rooms;
    for (const WindowDesign* design : designs)
        for (CaptionRoom& room : CaptionRooms(*design))
            rooms.push_back(std::move(room));
    QApplication::setFont(FittedToCaptions(font, rooms));
}

}  // namespace hirameki
