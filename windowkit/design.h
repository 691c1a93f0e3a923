// A window's design as one table: its controls with their captions, places
// and sizes in twips and their tab positions, and which menu bar it carries.
// Loading a window builds exactly this.
#pragma once

#include "fonts.h"
#include "twips.h"

#include <QtCore/qnamespace.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QMainWindow;
class QWidget;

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
    bool handlesClick = false;             // its Click runs the window's handler of that name
    const char* accessibleName = nullptr;  // for a control that has neither a caption nor a label
    const char* labels = nullptr;          // on a label: the control it names, which takes its caption
    bool ownFont = false;                  // set in a face of its own, not the program's
};

// What a row of a design may add after its tab position.
struct Labels {
    const char* control;
};
struct AccessibleName {
    const char* text;
};
struct OwnFont {};

constexpr void Apply(ControlDesign& d, Labels s) { d.labels = s.control; }
constexpr void Apply(ControlDesign& d, AccessibleName s) { d.accessibleName = s.text; }
constexpr void Apply(ControlDesign& d, OwnFont) { d.ownFont = true; }

template <typename... Settings>
constexpr ControlDesign WithSettings(ControlDesign d, Settings... settings)
{
    (Apply(d, settings), ...);
    return d;
}

// Checks the compiler makes of every design (see form.h).
namespace design_check {

constexpr bool Same(const char* a, const char* b)
{
    return std::string_view(a) == std::string_view(b);
}

consteval bool NamesAreUnique(std::span<const ControlDesign> controls)
{
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (Same(controls[i].name, controls[j].name))
                return false;
    return true;
}

consteval bool TabPositionsAreUnique(std::span<const ControlDesign> controls)
{
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i].tabPosition == controls[j].tabPosition)
                return false;
    return true;
}

// A label names a control of its own window.
consteval bool LabelsNameControlsOfTheWindow(std::span<const ControlDesign> controls)
{
    for (const ControlDesign& label : controls) {
        if (!label.labels)
            continue;
        if (label.kind != ControlKind::Label || !label.caption)
            return false;
        bool found = false;
        for (const ControlDesign& d : controls)
            found = found || (&d != &label && Same(d.name, label.labels));
        if (!found)
            return false;
    }
    return true;
}

// Every push button and option runs a handler when clicked; no other control
// claims one.
consteval bool EveryClickIsBound(std::span<const ControlDesign> controls)
{
    for (const ControlDesign& d : controls) {
        const bool clickable = d.kind == ControlKind::PushButton || d.kind == ControlKind::OptionButton;
        if (d.handlesClick != clickable)
            return false;
    }
    return true;
}

}  // namespace design_check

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

// The frame of every window: a title, the system menu, minimise and close.
// The size is fixed, so nothing offers to change it: no maximise button, and
// on Windows a dialog frame with no border to size the window by (Qt would
// give a sizing border, and a maximise box to a window whose size is not yet
// fixed when its frame is made).
inline constexpr Qt::WindowFlags kFixedWindowFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                                     | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                                                     | Qt::MSWindowsFixedSizeDialogHint;

// The on-screen window with every control of the design and, if it has a
// menu bar, those of the menu items, not yet shown.
struct BuiltWindow {
    QMainWindow* window;
    std::vector<QWidget*> controls;  // in the order of the design's rows
};
BuiltWindow BuildWindow(const WindowDesign& design, std::span<const MenuItemDesign> menuItems);

// The room each caption in the program's font has on its control: labels,
// options and push buttons, less what the style draws beside the text.
std::vector<CaptionRoom> CaptionRooms(const WindowDesign& design);

// The design's controls sorted by tab position.
std::vector<const ControlDesign*> InTabOrder(const WindowDesign& design);

// The design's controls as the eye reads them: in rows from the top, left to
// right within a row.
std::vector<const ControlDesign*> InReadingOrder(const WindowDesign& design);

}  // namespace hirameki
