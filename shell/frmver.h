// The version window: product name, version and credit; ふ～ん leads back.
#pragma once

#include "form.h"
#include "windowid.h"

namespace hirameki {

// The product name, one U+3000, 42 spaces and "for Windows": the run of
// spaces is wider than the label, so "for Windows" wraps onto the second line.
inline constexpr char kVersionTitle[] = "ひらめきトリオ　                                          for Windows";

class frmVer final : public Form {
    Q_OBJECT

public:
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

    QPointer<QLabel> Label1;
    QPointer<QLabel> Label2;
    QPointer<QLabel> Label3;
    QPointer<QPushButton> cmdRtn;

    // clang-format off
    // Label1's title, whose face is fitted to its room.
    static constexpr ControlDesign kTitle =
        Control<&frmVer::Label1>("Label1", kVersionTitle,           { 240,  240, 3135,  495},  0, OwnFont{});
    static constexpr ControlDesign kControls[] = {
        kTitle,
        Control<&frmVer::Label2>("Label2", "Ver 0.0.1",             { 240,  720, 1455,  375},  2),
        Control<&frmVer::Label3>("Label3", "Presented by kumogiri", { 240, 1200, 1935,  375},  3),
        Control<&frmVer::cmdRtn>("cmdRtn", "ふ～ん",                {2760, 1440,  735,  495},  1, Click<&frmVer::cmdRtn_Click>),
    };
    // clang-format on

public:
    // The window: its name and caption, its client area in twips, its menu bar.
    static constexpr WindowDesign kDesign{WindowId::frmVer, "frmVer", "バージョン情報", 3570, 2055,
                                          MenuBarKind::None, kControls};
};

}  // namespace hirameki
