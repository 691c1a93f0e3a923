// What a window asks of the program that owns it.
#pragma once

#include "design.h"

#include <span>

namespace hirameki {

class Form;

class FormHost {
public:
    // Whether the user's last press was a key rather than the mouse: a
    // window opened from the keyboard shows its focus at once.
    virtual bool lastInputWasKeyboard() const = 0;

    // The menus of a kind of menu bar, each item with what it does; none for
    // a window without a menu bar.
    virtual std::span<const MenuDesign> MenuBar(MenuBarKind kind) const = 0;

    // Shows target (which loads it), then unloads from. Called from one of
    // from's own handlers, as its last step.
    virtual void SwitchWindow(Form& from, const WindowId& target) = 0;

    // Asks whether to end the program; an answer other than yes changes nothing.
    virtual void ConfirmExit() = 0;

protected:
    FormHost() = default;
    ~FormHost() = default;
    FormHost(const FormHost&) = default;
    FormHost& operator=(const FormHost&) = default;
};

}  // namespace hirameki
