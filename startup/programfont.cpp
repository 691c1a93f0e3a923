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
