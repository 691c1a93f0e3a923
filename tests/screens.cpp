// Writes a picture of every window and of both message boxes, as the
// program draws them in the set-up it is started in (fonts, palette, scale,
// locale), into the folder it is given: scripts/screens.sh runs it in each.
// usage: hirameki-screens FOLDER   (HIRAMEKI_PALETTE=light|dark|high-contrast)
#include "gui_harness.h"
#include "palettes.h"

#include <QComboBox>
#include <QDir>

using namespace hirameki;
using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: hirameki-screens FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    test::SetUpOnce();
    const QByteArray palette = qgetenv("HIRAMEKI_PALETTE");
    if (palette == "dark")
        QApplication::setPalette(test::DarkPalette());
    else if (palette == "high-contrast")
        QApplication::setPalette(test::HighContrastPalette());
    else if (palette != "style")  // "style": the colours the chosen style gives
        QApplication::setPalette(test::LightPalette());

    test::Harness h;
    for (WindowId id : test::kAllWindows) {
        Form& form = h.Open(id);
        test::FillIn(form, 13);
        test::Harness::Settle();
        form.window()->grab().save(folder + u"/"_s + QString::fromLatin1(test::WindowName(id)) + u".png"_s);
        form.Unload();
        test::Harness::Settle();
    }
    const struct {
        const char* name;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    } boxes[] = {
        {"exit-question", u"終わるのかい？"_s, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel},
        {"field-size-message", u"頭数選択しぃやｺﾞﾙｧ!"_s, QMessageBox::Critical, QMessageBox::Ok},
    };
    for (const auto& b : boxes) {
        auto box = MessageBoxes::Build(nullptr, b.text, b.icon, b.buttons, QMessageBox::Ok);
        box->show();
        test::Harness::Settle();
        box->grab().save(folder + u"/"_s + QString::fromLatin1(b.name) + u".png"_s);
    }
    return 0;
}
