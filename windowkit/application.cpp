/*
 * Runs the set-up steps in turn: identity, style, font, then texts.
 */
#include "application.h"

namespace hirameki {

void SetUpApplication(QApplication& app)
{
    SetProgramIdentity();
    SetProgramStyle();
    SetProgramFont();
    InstallProgramTexts(app);
}

}  // namespace hirameki
