// かぞえっこ: ﾅﾝﾊﾞｰｽﾞ3 or ﾅﾝﾊﾞｰｽﾞ4 digits in the order drawn.
#pragma once

#include "announcer.h"
#include "form.h"
#include "windowid.h"

// かぞえっこ's controls, one row each (see HIRAMEKI_CONTROLS).
#define FRMKAZOE_CONTROLS(CONTROL)                                                                        \
    /*      kind          name       caption      left  top   width height tab  event */                   \
    CONTROL(TextBox,      txt1,      nullptr,      840,  600,  375,  270,   6, none, AccessibleName{"1番目の数字"}) \
    CONTROL(TextBox,      txt2,      nullptr,     1320,  600,  375,  270,   5, none, AccessibleName{"2番目の数字"}) \
    CONTROL(TextBox,      txt3,      nullptr,     1800,  600,  375,  270,   4, none, AccessibleName{"3番目の数字"}) \
    CONTROL(TextBox,      txt4,      nullptr,     2280,  600,  375,  270,   3, none, AccessibleName{"4番目の数字"}) \
    CONTROL(PushButton,   btnChoice, "選択！",    2760, 1200,  735,  495,   2, Click)                      \
    CONTROL(OptionButton, opt4,      "ﾅﾝﾊﾞｰｽﾞ4",   840,  240, 1095,  255,   1, Click)                      \
    CONTROL(OptionButton, opt3,      "ﾅﾝﾊﾞｰｽﾞ3",  2040,  240, 1335,  255,   0, Click)                      \
    CONTROL(Label,        lblType,   "種類：",      240,  240,  495,  255,   7, none, Labels{"opt4"})

namespace hirameki {

class frmKazoe final : public Form {
    Q_OBJECT
    HIRAMEKI_CONTROLS(FRMKAZOE_CONTROLS)

public:
    // The window: its name and caption, its client area in twips, its menu bar.
    static constexpr WindowDesign kDesign{WindowId::frmKazoe, "frmKazoe", "かぞえっこ", 3570, 1770,
                                          MenuBarKind::ToolMenu, kControls};
    explicit frmKazoe(FormHost& host);

protected:
    void Bind() override;
    void Load() override;

private:
    void opt3_Click();
    void opt4_Click();
    void btnChoice_Click();
    void EmptyBoxes();

    // Says each new pick to a screen reader.
    QPointer<Announcer> announcer;
};

}  // namespace hirameki
