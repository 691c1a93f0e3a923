#include "frmhizume.h"

#include "centring.h"
#include "fonts.h"
#include "horses.h"
#include "messagebox.h"
#include "windowid.h"

#include <QApplication>

namespace hirameki {

frmHizume::frmHizume(FormHost& host) : ToolForm(host, kDesign) {}

void frmHizume::Bind()
{
    ToolForm::Bind();
    SaysValueOf(cmbHorse);
    // The list tells neither its new value nor, as it takes the focus, the
    // one chosen (Qt 6.4 gives it no selection a screen reader could read).
    // (Held by the list, the connections go with it when the window unloads.
    // The focus watch compares with the list itself, not with this window's
    // member: when the program ends with the window loaded, its controls go
    // after the window's members, and the focus leaves them as they go.)
    connect(cmbHorse, &QComboBox::currentIndexChanged, this, [this] { SayFieldSize(); });
    connect(qApp, &QApplication::focusChanged, cmbHorse, [this, list = cmbHorse.data()](QWidget*, QWidget* now) {
        if (now == list)
            SayFieldSize();
    });
    // The dashes stand at the boxes' mid-height whatever face draws them.
    for (QLabel* dash : {lblHifun1.data(), lblHifun2.data()})
        PlaceInkMiddle(dash, txt1->y() + txt1->height() / 2.0 - dash->y());
}

void frmHizume::Load()
{
    CentreOnScreen(window());
    for (int n = kFewestRunners; n <= kMostRunners; ++n)
        cmbHorse->addItem(QString::number(n));
    cmbHorse->setCurrentIndex(-1);
    opt3ren->setChecked(true);
}

void frmHizume::opt3ren_Click()
{
    ShowBoxes(3);
    lblHifun2->show();
}

void frmHizume::optUmatan_Click()
{
    ShowBoxes(2);
    lblHifun2->hide();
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
    QStringList shown;
    QStringList said;
    for (std::size_t k = 0; k < runners.size(); ++k) {
        shown << QString::fromStdString(RunnerText(runners[k]));
        said << QString::fromUtf8("%1着 %2番").arg(k + 1).arg(shown.back());
    }
    ShowPick(shown);
    SayPick(said);
}

void frmHizume::SayFieldSize()
{
    if (cmbHorse->currentIndex() >= 0)
        Say(cmbHorse->currentText() + QString::fromUtf8("頭立て"));
}

}  // namespace hirameki
