#include "frmkujiran.h"

#include "centring.h"
#include "listtokenlist.h"
#include "lotto.h"
#include "windowid.h"

namespace hirameki {

frmKujiran::frmKujiran(FormHost& host) : Form(host, kDesign) {}

void frmKujiran::Bind()
{
    announcer = new Announcer(window());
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
    // Plain numbers: a voice reads "07" as "zero seven".
    QStringList said;
    for (const auto& token : tokens)
        said << QString::number(TokenString(token).toInt());
    announcer->Say(said.join(QString::fromUtf8("、")));
}

}  // namespace hirameki
