// くじらん: ロト6 or ミニロト picks as ascending two-digit tokens.
#pragma once

#include "form.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace hirameki {

class frmKujiran final : public Form {
    Q_OBJECT

public:
    static const WindowDesign kDesign;
    explicit frmKujiran(FormHost& host);

protected:
    void Bind() override;
    void Load() override;

private:
    void optSix_Click();
    void optMini_Click();
    void btnChoice_Click();
    void EmptyBoxes();

    QPointer<QListWidget> lstSortTmp;
    QPointer<QRadioButton> optMini, optSix;
    QPointer<QPushButton> btnChoice;
    QPointer<QLineEdit> txt6, txt5, txt4, txt3, txt2, txt1;
    QPointer<QLabel> lblType;
};

}  // namespace hirameki
