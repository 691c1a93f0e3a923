// What the program itself is, as the texts that describe it must state it:
// its names, the sizes of field it offers, the kinds of pick it makes and
// the faces it sets its text in. Printed as JSON for check_description.py,
// which reads the installed manual page, AppStream file, desktop entry and
// package against it.
#include "fonts.h"
#include "frmmenu.h"
#include "horses.h"
#include "lotto.h"
#include "numbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using namespace hirameki;
using namespace Qt::StringLiterals;

namespace {

struct KindNames {
    const char* english;
    const char* japanese;  // in full-width kana, as prose writes them
};

// Every kind of pick has its names here: a kind added without them does not
// compile (no default case).
KindNames Names(HorseBet bet)
{
    switch (bet) {
    case HorseBet::Umatan: return {"exacta", "馬単"};
    case HorseBet::Sanrentan: return {"trifecta", "三連単"};
    }
    return {};
}

KindNames Names(LottoKind kind)
{
    switch (kind) {
    case LottoKind::Loto6: return {"Loto 6", "ロト6"};
    case LottoKind::MiniLoto: return {"Mini Loto", "ミニロト"};
    }
    return {};
}

KindNames Names(NumbersKind kind)
{
    switch (kind) {
    case NumbersKind::Numbers3: return {"Numbers 3", "ナンバーズ3"};
    case NumbersKind::Numbers4: return {"Numbers 4", "ナンバーズ4"};
    }
    return {};
}

QJsonObject Kind(KindNames names)
{
    return {{u"en"_s, QString::fromUtf8(names.english)}, {u"ja"_s, QString::fromUtf8(names.japanese)}};
}

}  // namespace

int main()
{
    QJsonArray kinds;
    for (HorseBet bet : {HorseBet::Umatan, HorseBet::Sanrentan})
        kinds.append(Kind(Names(bet)));
    for (const LottoKindFacts& facts : kLottoKinds)
        kinds.append(Kind(Names(facts.kind)));
    for (NumbersKind kind : {NumbersKind::Numbers3, NumbersKind::Numbers4})
        kinds.append(Kind(Names(kind)));
    const QJsonObject facts{
        // The English name the program goes by where it is not shown in
        // Japanese (its Windows install folder); the Japanese one is the
        // title of its main menu.
        {u"name"_s, u"Hirameki Trio"_s},
        {u"nameJa"_s, QString::fromUtf8(frmMenu::kDesign.caption)},
        {u"fewestRunners"_s, kFewestRunners},
        {u"mostRunners"_s, kMostRunners},
        {u"kinds"_s, kinds},
        {u"faces"_s, QJsonArray::fromStringList(ProgramFaces())},
    };
    const QByteArray json = QJsonDocument(facts).toJson();
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    return 0;
}
