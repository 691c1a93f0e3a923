/*
 * Sets up identity, style, font and texts in turn; app must already exist.
 */
#include "application.h"

#include "style.h"

namespace hirameki {

void SetUpApplication(QApplication& app, std::span<const WindowDesign* const> designs)
{
    SetProgramIdentity();
    SetProgramStyle();
    SetProgramFont(designs);
    InstallProgramTexts(app);
}

}  // namespace hirameki
