// What Windows itself tells of the active top-level window: its title, its
// outer rectangle, where its client area starts, the primary monitor's
// rectangle and its frame style, so
// that a script can check the real program from outside, in Windows' own
// terms rather than an X window manager's.
// With --ui-automation it first asks the window for its UI Automation root,
// as a screen reader's first request does: from then on the program tells
// UI Automation what changes.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    // Physical pixels, as a per-monitor aware program such as Hirameki.exe sees them.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    HWND window = GetForegroundWindow();
    if (window == nullptr)
        return 1;
    if (argc > 1 && std::strcmp(argv[1], "--ui-automation") == 0) {
        constexpr LPARAM kUiaRootObjectId = -25;
        DWORD_PTR answer = 0;
        if (!SendMessageTimeoutW(window, WM_GETOBJECT, 0, kUiaRootObjectId, SMTO_ABORTIFHUNG, 5000, &answer))
            return 1;
        std::printf("ui-automation=%s\n", answer ? "answered" : "no provider");
    }
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    char utf8[1024] = {};
    WideCharToMultiByte(CP_UTF8, 0, title, -1, utf8, sizeof utf8, nullptr, nullptr);
    RECT rect{};
    GetWindowRect(window, &rect);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    const auto style = static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE));
    std::printf("title=%s\nrect=%ld %ld %ld %ld\nclient=%ld %ld\nmonitor=%ld %ld %ld %ld\nstyle=%lu\n", utf8, rect.left,
                rect.top, rect.right, rect.bottom, client.x, client.y, monitor.rcMonitor.left, monitor.rcMonitor.top,
                monitor.rcMonitor.right, monitor.rcMonitor.bottom, style);
    return 0;
}
