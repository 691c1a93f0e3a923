// The version window: product name, version and credit; ふ～ん leads back.
#pragma once

#include "form.h"
#include "windowid.h"

// The version window's controls, one row each (see HIRAMEKI_CONTROLS).
#define FRMVER_CONTROLS(CONTROL)                                                                 \
    /*      kind        name    caption                  left  top   width height tab  event */  \
    CONTROL(Label,      Label1, kVersionTitle,            240,  240, 3135,  495,   0, none, OwnFont{}) \
    CONTROL(Label,      Label2, "Ver 0.0.1",              240,  720, 1455,  375,   2, none)       \
    CONTROL(Label,      Label3, "Presented by kumogiri",  240, 1200, 1935,  375,   3, none)       \
    CONTROL(PushButton, cmdRtn, "ふ～ん",                2760, 1440,  735,  495,   1, Click)

namespace hirameki {

// The product name, one U+3000, 42 spaces and "for Windows": the run of
// spaces is wider than the label, so "for Windows" wraps onto the second line.
inline constexpr char kVersionTitle[] = "ひらめきトリオ　                                          for Windows";

class frmVer final : public Form {
    Q_OBJECT
    HIRAMEKI_CONTROLS(FRMVER_CONTROLS)

public:
    // The window: its name and caption, its client area in twips, its menu bar.
    static constexpr WindowDesign kDesign{WindowId::frmVer, "frmVer", "バージョン情報", 3570, 2055,
                                          MenuBarKind::None, kControls};
    explicit frmVer(FormHost& host);

    // The face of Label1's title, with Japanese fallbacks of the same style.
    static QFont TitleFont();

protected:
    void Bind() override;
    void Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdRtn_Click();
    // Black labels where black can be read on the window, else its own text colour.
    void ColourLabels();
};

}  // namespace hirameki
