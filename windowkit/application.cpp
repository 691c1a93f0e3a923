#include "application.h"

#include "fonts.h"
#include "twips.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <vector>

namespace hirameki {

namespace {
struct KeptMessage {
    QtMsgType type;
    QString text;
};
QtMessageHandler g_previousHandler = nullptr;
std::vector<KeptMessage> g_kept;

// Japanese for the toolkit texts that the program's windows and boxes show,
// as Qt's own translation gives them.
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
            {"QPlatformTheme", "OK", "OK"},
            {"QPlatformTheme", "Cancel", "キャンセル"},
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

// What Qt's platform plugins say when there is no display server to talk to,
// as opposed to a platform that is missing, unknown or broken.
bool SaysThereIsNoDisplay(const QString& text)
{
    return text.contains(QLatin1String("could not connect to display"))
           || text.contains(QLatin1String("Failed to create wl_display"))
           || text.contains(QLatin1String("cannot open display"));
}

void DuringStart(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        g_kept.push_back({type, text});
        return;
    }
    Q_UNUSED(context);
    const bool noDisplay =
        std::any_of(g_kept.begin(), g_kept.end(), [](const KeptMessage& m) { return SaysThereIsNoDisplay(m.text); });
    if (noDisplay) {
        std::fputs("ひらめきトリオ: 画面を開けません (cannot open a display: no desktop session to show "
                   "the windows on)\n",
                   stderr);
    } else {
        // Any other failure: Qt's own explanation, then ours.
        for (const KeptMessage& m : g_kept)
            std::fprintf(stderr, "%s\n", m.text.toLocal8Bit().constData());
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        std::fputs("ひらめきトリオ: 起動できません (Qt could not start its window system; see above)\n", stderr);
    }
    // Qt would abort and leave a core dump; this is a plain failed start.
    std::_Exit(1);
}
}  // namespace

QByteArray PlatformToRequest(const QByteArray& chosenPlatform, bool platformArgument, bool waylandSession,
                             bool xDisplay)
{
    if (!chosenPlatform.isEmpty() || platformArgument)
        return {};
    if (waylandSession && xDisplay)
        return QByteArrayLiteral("xcb");
    return {};
}

void RequestPlatform(int argc, char* argv[])
{
    bool platformArgument = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            platformArgument = true;
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                         || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    const QByteArray platform = PlatformToRequest(qgetenv("QT_QPA_PLATFORM"), platformArgument, wayland,
                                                  !qEnvironmentVariableIsEmpty("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

StartupGuard::StartupGuard()
{
    g_previousHandler = qInstallMessageHandler(DuringStart);
}

StartupGuard::~StartupGuard()
{
    qInstallMessageHandler(g_previousHandler);
    for (const KeptMessage& m : g_kept)
        qt_message_output(m.type, QMessageLogContext(), m.text);
    g_kept.clear();
}

void SetUpApplication(QApplication& app)
{
    // The window class (Hirameki) and the desktop entry's id let docks and
    // task switchers tie the running windows to their launcher and icon.
    QCoreApplication::setApplicationName(QStringLiteral("Hirameki"));
    QGuiApplication::setDesktopFileName(QStringLiteral("jp.kumogiri.Hirameki"));

    // The design's boxes are sized for a compact Japanese UI face at 9 pt;
    // Qt's own default is wider and would clip captions.
    // Each platform names only its own faces: every absent face in the list
    // costs a font search at start.
    QFont font;
#ifdef Q_OS_WIN
    // IPA last, for a Windows without Japanese UI faces (as Wine is) that has it.
    font.setFamilies({QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"), QStringLiteral("MS UI Gothic"),
                      QStringLiteral("IPAPGothic")});
#else
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
#endif
    font.setPointSize(9);
    // A one-line control of the design is 255 twips (17 px) tall; the faces it
    // was drawn for fill 13 px of it. A face whose lines fill all 17 (Noto
    // Sans CJK at 9 pt) also sets its full-width kana wider than the design's
    // captions allow, so its lines must leave a pixel free.
    QApplication::setFont(FittedToLineHeight(font, TwipsToPixels(255) - 1));

    // Qt's own Japanese texts where they are installed, and over them the few
    // that the program's windows show (the exit question's buttons, the result
    // boxes' menu), so that these read the same whatever the locale and
    // whether Qt's translations are there or not.
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    QApplication::installTranslator(new ProgramTexts(&app));

    // The icon's pictures as PNG, which Qt reads without loading an image
    // plugin; the larger ones serve scaled screens and task switchers.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/hirameki/hirameki-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

}  // namespace hirameki
