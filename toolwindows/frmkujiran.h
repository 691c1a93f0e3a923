// くじらん: ロト6 or ミニロト picks as ascending two-digit tokens.
#pragma once

#include "announcer.h"
#include "form.h"
#include "windowid.h"

// くじらん's controls, one row each (see HIRAMEKI_CONTROLS).
#define FRMKUJIRAN_CONTROLS(CONTROL)                                                                      \
    /*      kind          name        caption     left  top   width height tab  event */                   \
    CONTROL(SortedList,   lstSortTmp, nullptr,     360, 1200,  855,  420,  10, none)                       \
    CONTROL(OptionButton, optMini,    "ミニロト",  1920,  240,  975,  255,   1, Click)                      \
    CONTROL(OptionButton, optSix,     "ロト6",      840,  240,  975,  255,   0, Click)                      \
    CONTROL(PushButton,   btnChoice,  "選択！",    2760, 1200,  735,  495,   2, Click)                      \
    CONTROL(TextBox,      txt6,       nullptr,    2760,  600,  375,  270,   8, none, AccessibleName{"6番目の数字"}) \
    CONTROL(TextBox,      txt5,       nullptr,    2280,  600,  375,  270,   7, none, AccessibleName{"5番目の数字"}) \
    CONTROL(TextBox,      txt4,       nullptr,    1800,  600,  375,  270,   6, none, AccessibleName{"4番目の数字"}) \
    CONTROL(TextBox,      txt3,       nullptr,    1320,  600,  375,  270,   5, none, AccessibleName{"3番目の数字"}) \
    CONTROL(TextBox,      txt2,       nullptr,     840,  600,  375,  270,   4, none, AccessibleName{"2番目の数字"}) \
    CONTROL(TextBox,      txt1,       nullptr,     360,  600,  375,  270,   3, none, AccessibleName{"1番目の数字"}) \
    CONTROL(Label,        lblType,    "種類：",     240,  240,  495,  255,   9, none, Labels{"optSix"})

namespace hirameki {

class frmKujiran final : public Form {
    Q_OBJECT
    HIRAMEKI_CONTROLS(FRMKUJIRAN_CONTROLS)

public:
    // The window: its name and caption, its client area in twips, its menu bar.
    static constexpr WindowDesign kDesign{WindowId::frmKujiran, "frmKujiran", "くじらん", 3570, 1770,
                                          MenuBarKind::ToolMenu, kControls};
    explicit frmKujiran(FormHost& host);

protected:
    void Bind() override;
    void Load() override;

private:
    void optSix_Click();
    void optMini_Click();
    void btnChoice_Click();
    void EmptyBoxes();

    // Says each new pick to a screen reader.
    QPointer<Announcer> announcer;
};

}  // namespace hirameki
