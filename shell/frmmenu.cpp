/*
 * Passes each button press on to the host: three show a tool window and unload this menu, while
 * the last asks whether to end the program.
 */
#include "frmmenu.h"

#include "centring.h"
#include "windowid.h"

namespace hirameki {

frmMenu::frmMenu(FormHost& host) : Form(host, kDesign) {}

void frmMenu::Load()
{
    CentreOnScreen(window());
}

void frmMenu::btnHizume_Click()
{
    host_.SwitchWindow(*this, WindowId::frmHizume);
}

void frmMenu::btnKujiran_Click()
{
    host_.SwitchWindow(*this, WindowId::frmKujiran);
}

void frmMenu::btnKazoe_Click()
{
    host_.SwitchWindow(*this, WindowId::frmKazoe);
}

void frmMenu::btnEnd_Click()
{
    host_.ConfirmExit();
}

}  // namespace hirameki
