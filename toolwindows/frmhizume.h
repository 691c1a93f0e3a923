// ひづめっこ: horse-race picks of 馬単 or 三連単 for a field of 5 to 18.
#pragma once

#include "announcer.h"
#include "form.h"
#include "windowid.h"

// ひづめっこ's controls, one row each (see HIRAMEKI_CONTROLS).
#define FRMHIZUME_CONTROLS(CONTROL)                                                                    \
    /*      kind          name       caption        left  top   width height tab  event */              \
    CONTROL(Label,        Label1,    "何頭立て？",    360,  240, 1215,  255,   1, none, Labels{"cmbHorse"}) \
    CONTROL(DropDownList, cmbHorse,  nullptr,       1680,  195,  735,  300,   0, none)                  \
    CONTROL(Label,        Label2,    "種類は？",      360,  645, 1095,  255,   2, none, Labels{"opt3ren"})  \
    CONTROL(OptionButton, opt3ren,   "三連単",       1320,  600,  975,  255,   3, Click)                 \
    CONTROL(OptionButton, optUmatan, "馬単",         2400,  600,  975,  255,   4, Click)                 \
    CONTROL(TextBox,      txt1,      nullptr,        360,  960,  375,  270,   5, none, AccessibleName{"1頭目"}) \
    CONTROL(Label,        lblHifun1, "―",            960, 1035,  375,  255,   8, none)                  \
    CONTROL(TextBox,      txt2,      nullptr,       1320,  960,  375,  270,   6, none, AccessibleName{"2頭目"}) \
    CONTROL(Label,        lblHifun2, "―",           1920, 1035,  375,  255,   9, none)                  \
    CONTROL(TextBox,      txt3,      nullptr,       2280,  960,  375,  270,   7, none, AccessibleName{"3頭目"}) \
    CONTROL(PushButton,   btnChoice, "選択！",       2760, 1200,  735,  495,  10, Click)

namespace hirameki {

class frmHizume final : public Form {
    Q_OBJECT
    HIRAMEKI_CONTROLS(FRMHIZUME_CONTROLS)

public:
    // The window: its name and caption, its client area in twips, its menu bar.
    static constexpr WindowDesign kDesign{WindowId::frmHizume, "frmHizume", "ひづめっこ", 3570, 1770,
                                          MenuBarKind::ToolMenu, kControls};
    explicit frmHizume(FormHost& host);

protected:
    void Bind() override;
    void Load() override;

private:
    void opt3ren_Click();
    void optUmatan_Click();
    void btnChoice_Click();
    void SayFieldSize();

    // Says each new pick and field size to a screen reader.
    QPointer<Announcer> announcer;
};

}  // namespace hirameki
