#include "frmmenu.h"

#include "centring.h"
#include "windowid.h"

namespace hirameki {

namespace {
using K = ControlKind;
constexpr ControlDesign kControls[] = {
    // kind          name          caption        left  top   width height tab
    {K::PushButton, "btnHizume", "ひづめっこ", 360, 120, 1335, 615, 0},
    {K::PushButton, "btnKujiran", "くじらん", 1920, 120, 1335, 615, 1},
    {K::PushButton, "btnKazoe", "かぞえっこ", 360, 960, 1335, 615, 2},
    {K::PushButton, "btnEnd", "終了", 1920, 960, 1335, 615, 3},
};
}  // namespace

const WindowDesign frmMenu::kDesign{WindowId::frmMenu, "frmMenu", "ひらめきトリオ", 3570, 1770,
                                    MenuBarKind::MainMenu, kControls};

frmMenu::frmMenu(FormHost& host) : Form(host, kDesign) {}

void frmMenu::Bind()
{
    btnHizume = Control<QPushButton>("btnHizume");
    btnKujiran = Control<QPushButton>("btnKujiran");
    btnKazoe = Control<QPushButton>("btnKazoe");
    btnEnd = Control<QPushButton>("btnEnd");
    // A button and the menu item of the same choice do exactly the same.
    connect(btnHizume, &QPushButton::clicked, this, [this] { host_.SwitchWindow(*this, WindowId::frmHizume); });
    connect(btnKujiran, &QPushButton::clicked, this, [this] { host_.SwitchWindow(*this, WindowId::frmKujiran); });
    connect(btnKazoe, &QPushButton::clicked, this, [this] { host_.SwitchWindow(*this, WindowId::frmKazoe); });
    connect(btnEnd, &QPushButton::clicked, this, [this] { host_.ConfirmExit(); });
    BindMenuBar();
}

void frmMenu::Load()
{
    CentreOnScreen(window());
}

}  // namespace hirameki
