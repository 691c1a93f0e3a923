// The main menu: the three tools, 終了, and the version window.
#pragma once

#include "form.h"
#include "windowid.h"

namespace hirameki {

class frmMenu final : public Form {
    Q_OBJECT

public:
    explicit frmMenu(FormHost& host);

protected:
    void Load() override;

private:
    // A button and the menu item of the same choice do exactly the same.
    void btnHizume_Click();
    void btnKujiran_Click();
    void btnKazoe_Click();
    void btnEnd_Click();

    QPointer<QPushButton> btnHizume;
    QPointer<QPushButton> btnKujiran;
    QPointer<QPushButton> btnKazoe;
    QPointer<QPushButton> btnEnd;

    // clang-format off
    static constexpr ControlDesign kControls[] = {
        Control<&frmMenu::btnHizume>( "btnHizume",  "ひづめっこ", { 360,  120, 1335,  615},  0, Click<&frmMenu::btnHizume_Click>),
        Control<&frmMenu::btnKujiran>("btnKujiran", "くじらん",   {1920,  120, 1335,  615},  1, Click<&frmMenu::btnKujiran_Click>),
        Control<&frmMenu::btnKazoe>(  "btnKazoe",   "かぞえっこ", { 360,  960, 1335,  615},  2, Click<&frmMenu::btnKazoe_Click>),
        Control<&frmMenu::btnEnd>(    "btnEnd",     "終了",       {1920,  960, 1335,  615},  3, Click<&frmMenu::btnEnd_Click>),
    };
    // clang-format on

public:
    // The window: its name and caption, its client area in twips, its menu bar.
    static constexpr WindowDesign kDesign{WindowId::frmMenu, "frmMenu", "ひらめきトリオ", 3570, 1770,
                                          MenuBarKind::MainMenu, kControls};
};

}  // namespace hirameki
