#include "frmkazoe.h"

#include "centring.h"
#include "numbers.h"
#include "windowid.h"

namespace hirameki {

frmKazoe::frmKazoe(FormHost& host) : ToolForm(host, kDesign) {}

void frmKazoe::Load()
{
    CentreOnScreen(window());
    opt4->setChecked(true);
}

void frmKazoe::opt3_Click()
{
    ShowBoxes(3);
}

void frmKazoe::opt4_Click()
{
    ShowBoxes(4);
}

void frmKazoe::btnChoice_Click()
{
    const NumbersKind kind = opt4->isChecked() ? NumbersKind::Numbers4 : NumbersKind::Numbers3;
    const std::vector<QLineEdit*> boxes = resultBoxes();
    // Each digit goes into its box as soon as it is drawn.
    PickNumbers(kind, [&boxes](int position, float digit) {
        boxes[position - 1]->setText(QString::fromStdString(DigitText(digit)));
    });
    // Digit by digit, from the left: 3、0、7, never "three hundred and seven".
    QStringList said;
    for (QLineEdit* box : boxes)
        if (box->isVisibleTo(window()))
            said << box->text();
    SayPick(said);
}

}  // namespace hirameki
