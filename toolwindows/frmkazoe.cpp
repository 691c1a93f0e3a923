#include "frmkazoe.h"

#include "centring.h"
#include "numbers.h"
#include "windowid.h"

namespace hirameki {

frmKazoe::frmKazoe(FormHost& host) : Form(host, kDesign) {}

void frmKazoe::Bind()
{
    announcer = new Announcer(window());
}

void frmKazoe::Load()
{
    CentreOnScreen(window());
    opt4->setChecked(true);
}

void frmKazoe::EmptyBoxes()
{
    for (QLineEdit* box : {txt1, txt2, txt3, txt4})
        box->clear();
}

void frmKazoe::opt3_Click()
{
    txt4->hide();
    EmptyBoxes();
}

void frmKazoe::opt4_Click()
{
    txt4->show();
    EmptyBoxes();
}

void frmKazoe::btnChoice_Click()
{
    const NumbersKind kind = opt4->isChecked() ? NumbersKind::Numbers4 : NumbersKind::Numbers3;
    QLineEdit* boxes[] = {txt1, txt2, txt3, txt4};
    // Each digit goes into its box as soon as it is drawn.
    PickNumbers(kind, [&boxes](int position, float digit) {
        boxes[position - 1]->setText(QString::fromStdString(DigitText(digit)));
    });
    // Digit by digit, from the left: 3、0、7, never "three hundred and seven".
    QStringList said;
    for (QLineEdit* box : boxes)
        if (box->isVisibleTo(window()))
            said << box->text();
    announcer->Say(said.join(QString::fromUtf8("、")));
}

}  // namespace hirameki
