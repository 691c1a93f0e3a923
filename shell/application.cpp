#include "application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace hirameki {

void SetUpApplication(QApplication& app)
{
    // The design's boxes are sized for a compact Japanese UI face at 9 pt;
    // Qt's own default is wider and would clip captions.
    QFont font;
    font.setFamilies({QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"), QStringLiteral("MS UI Gothic"),
                      QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    font.setPointSize(9);
    QApplication::setFont(font);

    // Button labels such as キャンセル come from Qt's translations; without
    // them the toolkit's English labels remain and the program still runs.
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/hirameki/hirameki.ico")));
}

}  // namespace hirameki
