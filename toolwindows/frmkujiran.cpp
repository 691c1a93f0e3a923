/*
 * Makes a lottery pick with the help of a list widget that sorts it, then shows the tokens and
 * says them.
 */
#include "frmkujiran.h"

#include "centring.h"
#include "listtokenlist.h"
#include "lotto.h"
#include "windowid.h"

namespace hirameki {

frmKujiran::frmKujiran(FormHost& host) : ToolForm(host, kDesign) {}

void frmKujiran::Load()
{
    CentreOnScreen(window());
    optSix->setChecked(true);
}

void frmKujiran::optSix_Click()
{
    ShowBoxes(6);
}

void frmKujiran::optMini_Click()
{
    ShowBoxes(5);
}

void frmKujiran::btnChoice_Click()
{
    // Whatever is not optSix counts as ミニロト.
    const LottoKind kind = optSix->isChecked() ? LottoKind::Loto6 : LottoKind::MiniLoto;
    // The adapter borrows the list for this one click; the list itself stays with the window.
    ListWidgetTokenList sorter(lstSortTmp);
    const auto tokens = PickLotto(kind, sorter);
    QStringList shown;
    // Plain numbers: a voice reads "07" as "zero seven".
    QStringList said;
    for (const auto& token : tokens) {
        shown << TokenString(token);
        said << QString::number(TokenString(token).toInt());
    }
    ShowPick(shown);
    SayPick(said);
}

}  // namespace hirameki
