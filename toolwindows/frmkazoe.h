// かぞえっこ: ﾅﾝﾊﾞｰｽﾞ3 or ﾅﾝﾊﾞｰｽﾞ4 digits in the order drawn.
#pragma once

#include "toolform.h"
#include "windowid.h"

namespace hirameki {

// Draws three or four digits and writes each into its box the moment PickNumbers hands it over.
// The radio buttons set the number of visible boxes through ShowBoxes, and btnChoice_Click then
// says the digits by reading the visible boxes back.
class frmKazoe final : public ToolForm {
    Q_OBJECT

public:
    explicit frmKazoe(FormHost& host);

protected:
    void Load() override;
    // PickNumbers counts positions from 1 and btnChoice_Click takes boxes[position - 1], so
    // position 1 has to be txt1, the leftmost box.
    std::vector<QLineEdit*> resultBoxes() const override { return {txt1, txt2, txt3, txt4}; }

private:
    void opt3_Click();
    void opt4_Click();
    // The kind comes from opt4, but the spoken digits come from the boxes not hidden: after
    // ShowBoxes(3) txt4 is left out, so buttons and boxes must agree.
    void btnChoice_Click();

    // Tab positions run from the right, 3 for txt4 up to 6 for txt1.
    QPointer<QLineEdit> txt1;
    QPointer<QLineEdit> txt2;
    QPointer<QLineEdit> txt3;
    QPointer<QLineEdit> txt4;
    QPointer<QPushButton> btnChoice;
    QPointer<QRadioButton> opt4;
    QPointer<QRadioButton> opt3;
    QPointer<QLabel> lblType;

    // clang-format off
    static constexpr ControlDesign kControls[] = {
        //      member                   name         caption      left  top   width height  tab
        Control<&frmKazoe::txt1>(     "txt1",      nullptr,    { 840,  600,  375,  270},  6, AccessibleName{"1番目の数字"}),
        Control<&frmKazoe::txt2>(     "txt2",      nullptr,    {1320,  600,  375,  270},  5, AccessibleName{"2番目の数字"}),
        Control<&frmKazoe::txt3>(     "txt3",      nullptr,    {1800,  600,  375,  270},  4, AccessibleName{"3番目の数字"}),
        Control<&frmKazoe::txt4>(     "txt4",      nullptr,    {2280,  600,  375,  270},  3, AccessibleName{"4番目の数字"}),
        Control<&frmKazoe::btnChoice>("btnChoice", "選択！",   {2760, 1200,  735,  495},  2, Click<&frmKazoe::btnChoice_Click>),
        Control<&frmKazoe::opt4>(     "opt4",      "ﾅﾝﾊﾞｰｽﾞ4", { 840,  240, 1095,  255},  1, Click<&frmKazoe::opt4_Click>),
        Control<&frmKazoe::opt3>(     "opt3",      "ﾅﾝﾊﾞｰｽﾞ3", {2040,  240, 1335,  255},  0, Click<&frmKazoe::opt3_Click>),
        Control<&frmKazoe::lblType>(  "lblType",   "種類：",   { 240,  240,  495,  255},  7, Labels{"opt4"}),
    };
    // clang-format on

public:
    // The window: its name and caption, its client area in twips, its menu bar.
    static constexpr WindowDesign kDesign{WindowId::frmKazoe, "frmKazoe", "かぞえっこ", 3570, 1770,
                                          MenuBarKind::ToolMenu, kControls};
};

}  // namespace hirameki
