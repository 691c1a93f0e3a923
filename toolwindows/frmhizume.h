// ひづめっこ: horse-race picks of 馬単 or 三連単 for a field of 5 to 18.
#pragma once

#include "toolform.h"
#include "windowid.h"

namespace hirameki {

// Fills two or three boxes with runner numbers for the field size chosen in cmbHorse. The radio
// buttons set how many boxes show, and btnChoice_Click reads list and buttons afresh at each
// click, then shows and says the pick through ToolForm. Without a chosen size it shows a message
// and returns the focus to the list.
class frmHizume final : public ToolForm {
    Q_OBJECT

public:
    explicit frmHizume(FormHost& host);

protected:
    // ToolForm::Bind has to run first: SaysValueOf and Say go through the announcer it creates.
    void Bind() override;
    // A combo box selects its first item as it is filled, so the index is set back to -1
    // afterwards.
    void Load() override;
    std::vector<QLineEdit*> resultBoxes() const override { return {txt1, txt2, txt3}; }

private:
    void opt3ren_Click();
    void optUmatan_Click();
    // The field size is the list index plus 5, index 3 meaning 8 runners, so the list must start
    // at 5.
    void btnChoice_Click();
    void SayFieldSize();

    QPointer<QLabel> Label1;
    QPointer<QComboBox> cmbHorse;
    QPointer<QLabel> Label2;
    QPointer<QRadioButton> opt3ren;
    QPointer<QRadioButton> optUmatan;
    QPointer<QLineEdit> txt1;
    QPointer<QLabel> lblHifun1;
    QPointer<QLineEdit> txt2;
    // Hidden along with txt3 for 馬単; ShowBoxes handles only the boxes, so the click handlers
    // switch this dash.
    QPointer<QLabel> lblHifun2;
    QPointer<QLineEdit> txt3;
    QPointer<QPushButton> btnChoice;

    // clang-format off
    static constexpr ControlDesign kControls[] = {
        Control<&frmHizume::Label1>(   "Label1",    "何頭立て？", { 360,  240, 1215,  255},  1, Labels{"cmbHorse"}),
        Control<&frmHizume::cmbHorse>( "cmbHorse",  nullptr,      {1680,  195,  735,  300},  0),
        Control<&frmHizume::Label2>(   "Label2",    "種類は？",   { 360,  645, 1095,  255},  2, Labels{"opt3ren"}),
        Control<&frmHizume::opt3ren>(  "opt3ren",   "三連単",     {1320,  600,  975,  255},  3, Click<&frmHizume::opt3ren_Click>),
        Control<&frmHizume::optUmatan>("optUmatan", "馬単",       {2400,  600,  975,  255},  4, Click<&frmHizume::optUmatan_Click>),
        Control<&frmHizume::txt1>(     "txt1",      nullptr,      { 360,  960,  375,  270},  5, AccessibleName{"1頭目"}),
        Control<&frmHizume::lblHifun1>("lblHifun1", "―",          { 960, 1035,  375,  255},  8),
        Control<&frmHizume::txt2>(     "txt2",      nullptr,      {1320,  960,  375,  270},  6, AccessibleName{"2頭目"}),
        Control<&frmHizume::lblHifun2>("lblHifun2", "―",          {1920, 1035,  375,  255},  9),
        Control<&frmHizume::txt3>(     "txt3",      nullptr,      {2280,  960,  375,  270},  7, AccessibleName{"3頭目"}),
        Control<&frmHizume::btnChoice>("btnChoice", "選択！",     {2760, 1200,  735,  495}, 10, Click<&frmHizume::btnChoice_Click>),
    };
    // clang-format on

public:
    // The window: its name and caption, its client area in twips, its menu bar.
    static constexpr WindowDesign kDesign{WindowId::frmHizume, "frmHizume", "ひづめっこ", 3570, 1770,
                                          MenuBarKind::ToolMenu, kControls};
};

}  // namespace hirameki
