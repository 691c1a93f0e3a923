// A window's design as one table: its controls with their captions, places
// and sizes in twips and their tab positions, and which menu bar it carries.
// Loading a window builds exactly this.
#pragma once

#include "fonts.h"
#include "twips.h"

#include <optional>
#include <span>
#include <vector>

class QMainWindow;

namespace hirameki {

// One of the program's windows. The program lists them; the kit only tells
// them apart.
enum class WindowId;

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
    bool ownFont = false;                  // set in a face of its own, not the program's
};

enum class MenuBarKind {
    None,
    MainMenu,  // メニュー with all four items, ヘルプ with バージョン情報
    ToolMenu,  // メニュー with the window's own tool item disabled
};

enum class MenuTitle {
    Menu,  // メニュー
    Help,  // ヘルプ, on the main menu only
};

// An item of the menu bar the windows share.
struct MenuItemDesign {
    MenuTitle title;
    const char* name;
    const char* caption;
    std::optional<WindowId> target;  // the window it opens; none for 終了, which asks first
};

struct WindowDesign {
    WindowId id;
    const char* name;
    const char* caption;
    Twips clientWidth, clientHeight;  // the menu bar lies outside
    MenuBarKind menuBar;
    std::span<const ControlDesign> controls;
};

// The on-screen window with every control of the design and, if it has a
// menu bar, those of the menu items, not yet shown.
QMainWindow* BuildWindow(const WindowDesign& design, std::span<const MenuItemDesign> menuItems);

// The room each caption in the program's font has on its control: labels,
// options and push buttons, less what the style draws beside the text.
std::vector<CaptionRoom> CaptionRooms(const WindowDesign& design);

// The design's controls sorted by tab position.
std::vector<const ControlDesign*> InTabOrder(const WindowDesign& design);

}  // namespace hirameki
