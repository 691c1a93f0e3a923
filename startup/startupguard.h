#pragma once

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

}  // namespace hirameki
