#pragma once

#include <QByteArray>

namespace hirameki {

// The window systems to ask Qt for before QApplication is made, or empty to
// leave Qt's own choice. In a Wayland session that also offers X (XWayland),
// X first: a Wayland compositor places every window itself and ignores the
// position the program gives, so the windows would not open centred. Then
// Wayland, for a session whose DISPLAY names no X server that still answers.
// A platform the user chose (QT_QPA_PLATFORM, -platform) is always kept.
QByteArray PlatformToRequest(const QByteArray& chosenPlatform, bool platformArgument, bool waylandSession,
                             bool xDisplay);

// Asks Qt for that window system for this run (sets QT_QPA_PLATFORM).
void RequestPlatform(int argc, char* argv[]);

// Ends the process with `status` at once where Qt's teardown of the window
// system's connection can hang, after what was printed has gone out; returns
// elsewhere, for QApplication's own teardown.
void EndProgram(int status);

}  // namespace hirameki
