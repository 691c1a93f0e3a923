#include "application.h"

#include "messagebox.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

namespace hirameki {

namespace {
// Japanese for the toolkit texts of the result boxes' menu, as Qt's own
// translation gives them.
class ProgramTexts final : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!context || !source)
            return {};
        static const struct {
            const char* context;
            const char* source;
            const char* japanese;
        } texts[] = {
            {"QLineEdit", "&Undo", "元に戻す(&U)"},
            {"QLineEdit", "&Redo", "やり直す(&R)"},
            {"QLineEdit", "Cu&t", "切り取り(&T)"},
            {"QLineEdit", "&Copy", "コピー(&C)"},
            {"QLineEdit", "&Paste", "貼り付け(&P)"},
            {"QLineEdit", "Delete", "削除"},
            {"QLineEdit", "Select All", "すべてを選択"},
        };
        for (const auto& t : texts)
            if (std::strcmp(context, t.context) == 0 && std::strcmp(source, t.source) == 0)
                return QString::fromUtf8(t.japanese);
        return {};
    }
};
}  // namespace

bool LoadQtTranslation(QTranslator& translator, const QString& directory)
{
    // Debian installs Qt's Japanese per module (qtbase_ja); windeployqt merges
    // the modules a program uses into one qt_ja beside it.
    for (const QString& name : {QStringLiteral("qtbase_ja"), QStringLiteral("qt_ja")})
        if (translator.load(name, directory))
            return true;
    return false;
}

void InstallProgramTexts(QApplication& app)
{
    // Qt's own Japanese texts where they are installed, and over them the
    // result boxes' menu, so that it reads the same whatever the locale and
    // whether Qt's translations are there or not. (The message boxes set
    // their buttons' texts themselves, the program's given here.)
    auto* qtTexts = new QTranslator(&app);
    if (LoadQtTranslation(*qtTexts, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    QApplication::installTranslator(new ProgramTexts(&app));
    MessageBoxes::SetWords(QString::fromUtf8("ひらめきトリオ"), {{QMessageBox::Ok, QStringLiteral("OK")},
                                                               {QMessageBox::Cancel, QString::fromUtf8("キャンセル")}});
}

}  // namespace hirameki
