// かぞえっこ: ﾅﾝﾊﾞｰｽﾞ3 or ﾅﾝﾊﾞｰｽﾞ4 digits in the order drawn.
#pragma once

#include "form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace hirameki {

class frmKazoe final : public Form {
    Q_OBJECT

public:
    static const WindowDesign kDesign;
    explicit frmKazoe(FormHost& host);

protected:
    void Bind() override;
    void Load() override;

private:
    void opt3_Click();
    void opt4_Click();
    void btnChoice_Click();
    void EmptyBoxes();

    QPointer<QLineEdit> txt1, txt2, txt3, txt4;
    QPointer<QPushButton> btnChoice;
    QPointer<QRadioButton> opt4, opt3;
    QPointer<QLabel> lblType;
};

}  // namespace hirameki
