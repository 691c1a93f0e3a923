// A window's design as one table: its controls with their captions, places
// and sizes in twips and their tab positions, and which menu bar it carries.
// Loading a window builds exactly this.
#pragma once

#include "twips.h"

#include <cstddef>
#include <span>
#include <vector>

class QMainWindow;

namespace hirameki {

enum class WindowId { frmMenu, frmHizume, frmKujiran, frmKazoe, frmVer };  // frmVer stays last
inline constexpr std::size_t kWindowCount = static_cast<std::size_t>(WindowId::frmVer) + 1;

enum class ControlKind {
    Label,         // left and top aligned, wraps at word boundaries
    PushButton,
    OptionButton,  // the options of a window form one group
    TextBox,       // read-only result box with centred text
    DropDownList,  // choose only, nothing chosen at first
    SortedList,    // never shown; keeps its entries in ascending text order
};

struct ControlDesign {
    ControlKind kind;
    const char* name;
    const char* caption;
    Twips left, top, width, height;  // within the client area
    int tabPosition;
    const char* accessibleName = nullptr;  // for controls without a caption
};

enum class MenuBarKind {
    None,
    MainMenu,  // メニュー with all four items, ヘルプ with バージョン情報
    ToolMenu,  // メニュー with the window's own tool item disabled
};

struct WindowDesign {
    WindowId id;
    const char* name;
    const char* caption;
    Twips clientWidth, clientHeight;  // the menu bar lies outside
    MenuBarKind menuBar;
    std::span<const ControlDesign> controls;
};

// The on-screen window with every control of the design, not yet shown.
QMainWindow* BuildWindow(const WindowDesign& design);

// The design's controls sorted by tab position.
std::vector<const ControlDesign*> InTabOrder(const WindowDesign& design);

}  // namespace hirameki
