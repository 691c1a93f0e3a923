#include "frmkujiran.h"

#include "centring.h"
#include "listtokenlist.h"
#include "lotto.h"
#include "windowid.h"

namespace hirameki {

namespace {
using K = ControlKind;
constexpr ControlDesign kControls[] = {
    // kind            name          caption     left  top   width height tab
    {K::SortedList, "lstSortTmp", nullptr, 360, 1200, 855, 420, 10},
    {K::OptionButton, "optMini", "ミニロト", 1920, 240, 975, 255, 1},
    {K::OptionButton, "optSix", "ロト6", 840, 240, 975, 255, 0},
    {K::PushButton, "btnChoice", "選択！", 2760, 1200, 735, 495, 2},
    {K::TextBox, "txt6", nullptr, 2760, 600, 375, 270, 8, "6番目の数字"},
    {K::TextBox, "txt5", nullptr, 2280, 600, 375, 270, 7, "5番目の数字"},
    {K::TextBox, "txt4", nullptr, 1800, 600, 375, 270, 6, "4番目の数字"},
    {K::TextBox, "txt3", nullptr, 1320, 600, 375, 270, 5, "3番目の数字"},
    {K::TextBox, "txt2", nullptr, 840, 600, 375, 270, 4, "2番目の数字"},
    {K::TextBox, "txt1", nullptr, 360, 600, 375, 270, 3, "1番目の数字"},
    {K::Label, "lblType", "種類：", 240, 240, 495, 255, 9},
};
}  // namespace

const WindowDesign frmKujiran::kDesign{WindowId::frmKujiran, "frmKujiran", "くじらん", 3570, 1770,
                                       MenuBarKind::ToolMenu, kControls};

frmKujiran::frmKujiran(FormHost& host) : Form(host, kDesign) {}

void frmKujiran::Bind()
{
    lstSortTmp = Control<QListWidget>("lstSortTmp");
    optMini = Control<QRadioButton>("optMini");
    optSix = Control<QRadioButton>("optSix");
    btnChoice = Control<QPushButton>("btnChoice");
    txt6 = Control<QLineEdit>("txt6");
    txt5 = Control<QLineEdit>("txt5");
    txt4 = Control<QLineEdit>("txt4");
    txt3 = Control<QLineEdit>("txt3");
    txt2 = Control<QLineEdit>("txt2");
    txt1 = Control<QLineEdit>("txt1");
    lblType = Control<QLabel>("lblType");

    // toggled, not clicked: every way of selecting an option runs its handler.
    connect(optSix, &QRadioButton::toggled, this, [this](bool on) { if (on) optSix_Click(); });
    connect(optMini, &QRadioButton::toggled, this, [this](bool on) { if (on) optMini_Click(); });
    connect(btnChoice, &QPushButton::clicked, this, [this] { btnChoice_Click(); });
    // 種類： names the option group (for a screen reader).
    lblType->setBuddy(optSix);
    BindMenuBar();
}

void frmKujiran::Load()
{
    CentreOnScreen(window());
    optSix->setChecked(true);
}

void frmKujiran::EmptyBoxes()
{
    for (QLineEdit* box : {txt1, txt2, txt3, txt4, txt5, txt6})
        box->clear();
}

void frmKujiran::optSix_Click()
{
    txt6->show();
    EmptyBoxes();
}

void frmKujiran::optMini_Click()
{
    txt6->hide();
    EmptyBoxes();
}

void frmKujiran::btnChoice_Click()
{
    const LottoKind kind = optSix->isChecked() ? LottoKind::Loto6 : LottoKind::MiniLoto;
    ListWidgetTokenList sorter(lstSortTmp);
    const auto tokens = PickLotto(kind, sorter);
    QLineEdit* firstFive[] = {txt1, txt2, txt3, txt4, txt5};
    for (std::size_t k = 0; k < 5; ++k)
        firstFive[k]->setText(TokenString(tokens.at(k)));
    if (optSix->isChecked())
        txt6->setText(TokenString(tokens.at(5)));
}

}  // namespace hirameki
