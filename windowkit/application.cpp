#include "application.h"

namespace hirameki {

void SetUpApplication(QApplication& app)
{
    SetProgramIdentity();
    SetProgramFont();
    InstallProgramTexts(app);
}

}  // namespace hirameki
