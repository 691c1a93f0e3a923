// ひづめっこ: horse-race picks of 馬単 or 三連単 for a field of 5 to 18.
#pragma once

#include "form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace hirameki {

class frmHizume final : public Form {
    Q_OBJECT

public:
    static const WindowDesign kDesign;
    explicit frmHizume(FormHost& host);

protected:
    void Bind() override;
    void Load() override;

private:
    void opt3ren_Click();
    void optUmatan_Click();
    void btnChoice_Click();

    QPointer<QLabel> Label1, Label2, lblHifun1, lblHifun2;
    QPointer<QComboBox> cmbHorse;
    QPointer<QRadioButton> opt3ren, optUmatan;
    QPointer<QLineEdit> txt1, txt2, txt3;
    QPointer<QPushButton> btnChoice;
};

}  // namespace hirameki
