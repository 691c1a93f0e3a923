#pragma once

#include <QByteArray>

class QApplication;

namespace hirameki {

// Held while QApplication is made: if Qt cannot start its window system there,
// it would abort with a core dump. Instead the program exits with status 1:
// with one clear line where there is no display to connect to, and otherwise
// with Qt's own messages followed by one line of its own. Qt's messages from
// the start are kept back and passed on once the start has succeeded.
class StartupGuard {
public:
    StartupGuard();
    ~StartupGuard();
    StartupGuard(const StartupGuard&) = delete;
    StartupGuard& operator=(const StartupGuard&) = delete;
};

// The window system to ask Qt for before QApplication is made, or empty to
// leave Qt's own choice. In a Wayland session that also offers X (XWayland),
// X: a Wayland compositor places every window itself and ignores the position
// the program gives, so the windows would not open centred. A platform the
// user chose (QT_QPA_PLATFORM, -platform) is always kept.
QByteArray PlatformToRequest(const QByteArray& chosenPlatform, bool platformArgument, bool waylandSession,
                             bool xDisplay);

// Asks Qt for that window system for this run (sets QT_QPA_PLATFORM).
void RequestPlatform(int argc, char* argv[]);

// What every run needs before its first window: the UI font, Qt's own
// Japanese texts and the program icon.
void SetUpApplication(QApplication& app);

}  // namespace hirameki
