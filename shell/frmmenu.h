// The main menu: the three tools, 終了, and the version window.
#pragma once

#include "form.h"
#include "windowid.h"

// The main menu's controls, one row each (see HIRAMEKI_CONTROLS).
#define FRMMENU_CONTROLS(CONTROL)                                                              \
    /*      kind        name        caption       left  top   width height tab  event */        \
    CONTROL(PushButton, btnHizume,  "ひづめっこ",  360,  120, 1335,  615,   0, Click)             \
    CONTROL(PushButton, btnKujiran, "くじらん",   1920,  120, 1335,  615,   1, Click)             \
    CONTROL(PushButton, btnKazoe,   "かぞえっこ",  360,  960, 1335,  615,   2, Click)             \
    CONTROL(PushButton, btnEnd,     "終了",       1920,  960, 1335,  615,   3, Click)

namespace hirameki {

class frmMenu final : public Form {
    Q_OBJECT
    HIRAMEKI_CONTROLS(FRMMENU_CONTROLS)

public:
    // The window: its name and caption, its client area in twips, its menu bar.
    static constexpr WindowDesign kDesign{WindowId::frmMenu, "frmMenu", "ひらめきトリオ", 3570, 1770,
                                          MenuBarKind::MainMenu, kControls};
    explicit frmMenu(FormHost& host);

protected:
    void Load() override;

private:
    // A button and the menu item of the same choice do exactly the same.
    void btnHizume_Click();
    void btnKujiran_Click();
    void btnKazoe_Click();
    void btnEnd_Click();
};

}  // namespace hirameki
