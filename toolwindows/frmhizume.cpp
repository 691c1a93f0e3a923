#include "frmhizume.h"

#include "centring.h"
#include "fonts.h"
#include "horses.h"
#include "messagebox.h"
#include "windowid.h"

namespace hirameki {

namespace {
using K = ControlKind;
constexpr ControlDesign kControls[] = {
    // kind            name         caption        left  top   width height tab
    {K::Label, "Label1", "何頭立て？", 360, 240, 1215, 255, 1},
    {K::DropDownList, "cmbHorse", nullptr, 1680, 195, 735, 300, 0, "何頭立て？"},
    {K::Label, "Label2", "種類は？", 360, 645, 1095, 255, 2},
    {K::OptionButton, "opt3ren", "三連単", 1320, 600, 975, 255, 3},
    {K::OptionButton, "optUmatan", "馬単", 2400, 600, 975, 255, 4},
    {K::TextBox, "txt1", nullptr, 360, 960, 375, 270, 5, "1頭目"},
    {K::Label, "lblHifun1", "―", 960, 1035, 375, 255, 8},
    {K::TextBox, "txt2", nullptr, 1320, 960, 375, 270, 6, "2頭目"},
    {K::Label, "lblHifun2", "―", 1920, 1035, 375, 255, 9},
    {K::TextBox, "txt3", nullptr, 2280, 960, 375, 270, 7, "3頭目"},
    {K::PushButton, "btnChoice", "選択！", 2760, 1200, 735, 495, 10},
};
}  // namespace

const WindowDesign frmHizume::kDesign{WindowId::frmHizume, "frmHizume", "ひづめっこ", 3570, 1770,
                                      MenuBarKind::ToolMenu, kControls};

frmHizume::frmHizume(FormHost& host) : Form(host, kDesign) {}

void frmHizume::Bind()
{
    Label1 = Control<QLabel>("Label1");
    Label2 = Control<QLabel>("Label2");
    lblHifun1 = Control<QLabel>("lblHifun1");
    lblHifun2 = Control<QLabel>("lblHifun2");
    cmbHorse = Control<QComboBox>("cmbHorse");
    opt3ren = Control<QRadioButton>("opt3ren");
    optUmatan = Control<QRadioButton>("optUmatan");
    txt1 = Control<QLineEdit>("txt1");
    txt2 = Control<QLineEdit>("txt2");
    txt3 = Control<QLineEdit>("txt3");
    btnChoice = Control<QPushButton>("btnChoice");

    // toggled, not clicked: keyboard, mouse and an assistive tool's toggle
    // action all select an option, and each must run its handler.
    connect(opt3ren, &QRadioButton::toggled, this, [this](bool on) { if (on) opt3ren_Click(); });
    connect(optUmatan, &QRadioButton::toggled, this, [this](bool on) { if (on) optUmatan_Click(); });
    connect(btnChoice, &QPushButton::clicked, this, [this] { btnChoice_Click(); });
    Label1->setBuddy(cmbHorse);
    // 種類は？ names the option group (for a screen reader).
    Label2->setBuddy(opt3ren);
    // The dashes stand at the boxes' mid-height whatever face draws them.
    for (QLabel* dash : {lblHifun1.data(), lblHifun2.data()})
        PlaceInkMiddle(dash, txt1->y() + txt1->height() / 2.0 - dash->y());
    BindMenuBar();
}

void frmHizume::Load()
{
    CentreOnScreen(window());
    for (int n = 5; n <= 18; ++n)
        cmbHorse->addItem(QString::number(n));
    cmbHorse->setCurrentIndex(-1);
    opt3ren->setChecked(true);
}

void frmHizume::opt3ren_Click()
{
    txt3->show();
    lblHifun2->show();
    txt1->clear();
    txt2->clear();
    txt3->clear();
}

void frmHizume::optUmatan_Click()
{
    txt3->hide();
    lblHifun2->hide();
    txt1->clear();
    txt2->clear();
    txt3->clear();
}

void frmHizume::btnChoice_Click()
{
    if (cmbHorse->currentIndex() < 0) {
        MessageBoxes::Show(window(), QString::fromUtf8("頭数選択しぃやｺﾞﾙｧ!"), QMessageBox::Critical,
                           QMessageBox::Ok, QMessageBox::Ok);
        cmbHorse->setFocus(Qt::OtherFocusReason);
        return;
    }
    const auto fieldSize = static_cast<std::int16_t>(cmbHorse->currentIndex() + 5);
    const auto runners =
        PickHorses(fieldSize, opt3ren->isChecked() ? HorseBet::Sanrentan : HorseBet::Umatan);
    QLineEdit* boxes[] = {txt1, txt2, txt3};
    for (std::size_t k = 0; k < runners.size(); ++k)
        boxes[k]->setText(QString::fromStdString(RunnerText(runners[k])));
}

}  // namespace hirameki
