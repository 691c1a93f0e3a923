// くじらん: ロト6 or ミニロト picks as ascending two-digit tokens.
#pragma once

#include "toolform.h"
#include "windowid.h"

namespace hirameki {

// Shows five or six lottery numbers, sorted by way of a list widget. The radio buttons set the
// number of boxes and empty them; btnChoice_Click then picks for the checked kind, writes the
// tokens into the boxes from the left and says them as plain numbers.
class frmKujiran final : public ToolForm {
    Q_OBJECT

public:
    explicit frmKujiran(FormHost& host);

protected:
    void Load() override;
    // Order matters here and not in the fields below, which run from txt6 down: ShowPick puts the
    // lowest token into the first box, and ShowBoxes(5) hides the last, txt6.
    std::vector<QLineEdit*> resultBoxes() const override { return {txt1, txt2, txt3, txt4, txt5, txt6}; }

private:
    void optSix_Click();
    // Besides hiding txt6 this empties the other boxes, so a six-number pick does not stay on
    // view.
    void optMini_Click();
    void btnChoice_Click();

    // Scratch list for sorting, wrapped by a ListWidgetTokenList at each click. It compares text,
    // which matches numeric order because the tokens have two digits: "07" comes before "12".
    QPointer<QListWidget> lstSortTmp;
    QPointer<QRadioButton> optMini;
    QPointer<QRadioButton> optSix;
    QPointer<QPushButton> btnChoice;
    QPointer<QLineEdit> txt6;
    QPointer<QLineEdit> txt5;
    QPointer<QLineEdit> txt4;
    QPointer<QLineEdit> txt3;
    QPointer<QLineEdit> txt2;
    QPointer<QLineEdit> txt1;
    QPointer<QLabel> lblType;

    // clang-format off
    static constexpr ControlDesign kControls[] = {
        Control<&frmKujiran::lstSortTmp>("lstSortTmp", nullptr,    { 360, 1200,  855,  420}, 10),
        Control<&frmKujiran::optMini>(   "optMini",    "ミニロト", {1920,  240,  975,  255},  1, Click<&frmKujiran::optMini_Click>),
        Control<&frmKujiran::optSix>(    "optSix",     "ロト6",    { 840,  240,  975,  255},  0, Click<&frmKujiran::optSix_Click>),
        Control<&frmKujiran::btnChoice>( "btnChoice",  "選択！",   {2760, 1200,  735,  495},  2, Click<&frmKujiran::btnChoice_Click>),
        Control<&frmKujiran::txt6>(      "txt6",       nullptr,    {2760,  600,  375,  270},  8, AccessibleName{"6番目の数字"}),
        Control<&frmKujiran::txt5>(      "txt5",       nullptr,    {2280,  600,  375,  270},  7, AccessibleName{"5番目の数字"}),
        Control<&frmKujiran::txt4>(      "txt4",       nullptr,    {1800,  600,  375,  270},  6, AccessibleName{"4番目の数字"}),
        Control<&frmKujiran::txt3>(      "txt3",       nullptr,    {1320,  600,  375,  270},  5, AccessibleName{"3番目の数字"}),
        Control<&frmKujiran::txt2>(      "txt2",       nullptr,    { 840,  600,  375,  270},  4, AccessibleName{"2番目の数字"}),
        Control<&frmKujiran::txt1>(      "txt1",       nullptr,    { 360,  600,  375,  270},  3, AccessibleName{"1番目の数字"}),
        Control<&frmKujiran::lblType>(   "lblType",    "種類：",   { 240,  240,  495,  255},  9, Labels{"optSix"}),
    };
    // clang-format on

public:
    // The window: its name and caption, its client area in twips, its menu bar.
    static constexpr WindowDesign kDesign{WindowId::frmKujiran, "frmKujiran", "くじらん", 3570, 1770,
                                          MenuBarKind::ToolMenu, kControls};
};

}  // namespace hirameki
