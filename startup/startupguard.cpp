#include "startupguard.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace hirameki {

namespace {
struct KeptMessage {
    QtMsgType type;
    QString text;
};
// Qt's own threads may log while the start goes on.
std::mutex g_lock;
QtMessageHandler g_previousHandler = nullptr;
bool g_holding = false;
std::vector<KeptMessage> g_kept;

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
    std::unique_lock lock(g_lock);
    if (!g_holding) {
        // Came in as the guard let go: the handler before it has taken over.
        lock.unlock();
        qt_message_output(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        g_kept.push_back({type, text});
        return;
    }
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

StartupGuard::StartupGuard()
{
    const std::lock_guard lock(g_lock);
    g_holding = true;
    g_previousHandler = qInstallMessageHandler(DuringStart);
}

StartupGuard::~StartupGuard()
{
    // Held while the kept messages go out, so that one logged meanwhile by
    // another thread follows them.
    const std::lock_guard lock(g_lock);
    g_holding = false;
    qInstallMessageHandler(g_previousHandler);
    for (const KeptMessage& m : g_kept)
        qt_message_output(m.type, QMessageLogContext(), m.text);
    g_kept.clear();
}

}  // namespace hirameki
