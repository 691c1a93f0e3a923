#include "frmkazoe.h"

#include "centring.h"
#include "numbers.h"
#include "windowid.h"

namespace hirameki {

namespace {
using K = ControlKind;
constexpr ControlDesign kControls[] = {
    // kind            name         caption       left  top   width height tab
    {K::TextBox, "txt1", nullptr, 840, 600, 375, 270, 6, "1番目の数字"},
    {K::TextBox, "txt2", nullptr, 1320, 600, 375, 270, 5, "2番目の数字"},
    {K::TextBox, "txt3", nullptr, 1800, 600, 375, 270, 4, "3番目の数字"},
    {K::TextBox, "txt4", nullptr, 2280, 600, 375, 270, 3, "4番目の数字"},
    {K::PushButton, "btnChoice", "選択！", 2760, 1200, 735, 495, 2},
    {K::OptionButton, "opt4", "ﾅﾝﾊﾞｰｽﾞ4", 840, 240, 1095, 255, 1},
    {K::OptionButton, "opt3", "ﾅﾝﾊﾞｰｽﾞ3", 2040, 240, 1335, 255, 0},
    {K::Label, "lblType", "種類：", 240, 240, 495, 255, 7},
};
}  // namespace

const WindowDesign frmKazoe::kDesign{WindowId::frmKazoe, "frmKazoe", "かぞえっこ", 3570, 1770,
                                     MenuBarKind::ToolMenu, kControls};

frmKazoe::frmKazoe(FormHost& host) : Form(host, kDesign) {}

void frmKazoe::Bind()
{
    txt1 = Control<QLineEdit>("txt1");
    txt2 = Control<QLineEdit>("txt2");
    txt3 = Control<QLineEdit>("txt3");
    txt4 = Control<QLineEdit>("txt4");
    btnChoice = Control<QPushButton>("btnChoice");
    opt4 = Control<QRadioButton>("opt4");
    opt3 = Control<QRadioButton>("opt3");
    lblType = Control<QLabel>("lblType");

    // toggled, not clicked: every way of selecting an option runs its handler.
    connect(opt3, &QRadioButton::toggled, this, [this](bool on) { if (on) opt3_Click(); });
    connect(opt4, &QRadioButton::toggled, this, [this](bool on) { if (on) opt4_Click(); });
    connect(btnChoice, &QPushButton::clicked, this, [this] { btnChoice_Click(); });
    // 種類： names the option group (for a screen reader).
    lblType->setBuddy(opt4);
    BindMenuBar();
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
}

}  // namespace hirameki
