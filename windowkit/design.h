// A window's design as one table: its controls with their captions, places
// and sizes in twips and their tab positions, and which menu bar it carries.
// Loading a window builds exactly this.
#pragma once

#include "fonts.h"
#include "twips.h"

#include <QtCore/qnamespace.h>

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

class QMainWindow;
class QWidget;

namespace hirameki {

class Form;

// One of the program's windows, and a kind of menu bar a window carries:
// the program defines both. The kit tells windows apart by the address of
// their id, and asks its host for the menus of a kind of menu bar.
struct WindowId;
enum class MenuBarKind;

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
    // Puts the built control into the window's member and connects its Click.
    void (*fill)(Form& window, QWidget* built) = nullptr;
};

// A control's place and size within the client area.
struct TwipsRect {
    Twips left, top, width, height;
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

// Not constexpr: reaching one while a design is compiled stops the build,
// naming the fault.
void TwoControlsShareAName();
void TwoControlsShareATabPosition();
void ALabelNamesAControlTheWindowLacks();
void NotEveryButtonAndOptionIsBoundToItsClick();

consteval void Check(std::span<const ControlDesign> controls)
{
    if (!NamesAreUnique(controls))
        TwoControlsShareAName();
    if (!TabPositionsAreUnique(controls))
        TwoControlsShareATabPosition();
    if (!LabelsNameControlsOfTheWindow(controls))
        ALabelNamesAControlTheWindowLacks();
    if (!EveryClickIsBound(controls))
        NotEveryButtonAndOptionIsBoundToItsClick();
}

}  // namespace design_check

// An item of a menu: its name, caption and the window it opens; an item
// that opens no window asks the host whether to end the program.
struct MenuItemDesign {
    const char* name;
    const char* caption;
    const WindowId* opens = nullptr;
};

// A menu of a window's menu bar, with its items.
struct MenuDesign {
    const char* name;
    const char* caption;
    std::span<const MenuItemDesign> items;
};

// A window's design. Made only by the compiler, which checks its controls.
struct WindowDesign {
    consteval WindowDesign(const WindowId& id, const char* name, const char* caption, Twips clientWidth, Twips clientHeight,
                           MenuBarKind menuBar, std::span<const ControlDesign> controls)
        : id(id), name(name), caption(caption), clientWidth(clientWidth), clientHeight(clientHeight),
          menuBar(menuBar), controls(controls)
    {
        design_check::Check(controls);
    }

    const WindowId& id;
    const char* name;
    const char* caption;
    Twips clientWidth, clientHeight;  // the menu bar lies outside
    MenuBarKind menuBar;  // the host gives its menus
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
// menu bar, its menus and their items, not yet shown. An item that opens the
// window itself stays greyed: a window cannot switch to itself.
struct BuiltWindow {
    QMainWindow* window;
    std::vector<QWidget*> controls;  // in the order of the design's rows
};
BuiltWindow BuildWindow(const WindowDesign& design, std::span<const MenuDesign> menuBar);

// The room each caption in the program's font has on its control: labels,
// options and push buttons, less what the style draws beside the text.
std::vector<CaptionRoom> CaptionRooms(const WindowDesign& design);

// The design's controls sorted by tab position.
std::vector<const ControlDesign*> InTabOrder(const WindowDesign& design);

// The design's controls as the eye reads them: in rows from the top, left to
// right within a row.
std::vector<const ControlDesign*> InReadingOrder(const WindowDesign& design);

}  // namespace hirameki
