// The version window: product name, version and credit; ふ～ん leads back.
#pragma once

#include "form.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace hirameki {

class frmVer final : public Form {
    Q_OBJECT

public:
    static const WindowDesign kDesign;
    explicit frmVer(FormHost& host);

    // The face of Label1's title, with Japanese fallbacks of the same style.
    static QFont TitleFont();

protected:
    void Bind() override;
    void Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Black labels where black can be read on the window, else its own text colour.
    void ColourLabels();

    QPointer<QLabel> Label1, Label2, Label3;
    QPointer<QPushButton> cmdRtn;
};

}  // namespace hirameki
