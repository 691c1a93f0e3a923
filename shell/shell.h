// The program: its window instances, going from one window to the next, and
// leaving after the exit question.
#pragma once

#include "focus.h"
#include "formhost.h"
#include "windowid.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace hirameki {

class Form;
class Shell;

using FormFactory = std::function<std::unique_ptr<Form>(Shell&)>;

// A tool window as the program lists it (toolwindows/): its design, which
// holds its id, the item of every menu bar that opens it, and its maker.
struct ToolWindow {
    const WindowDesign* design;
    const char* menuItem;
    const char* menuCaption;
    FormFactory make;
};

class Shell : public QObject, public FormHost {
    Q_OBJECT

public:
    // The tool windows are handed in; the shell makes frmMenu and frmVer.
    explicit Shell(std::vector<ToolWindow> toolWindows);
    ~Shell() override;

    // Shows the startup window frmMenu.
    void Start();

    // What the windows ask of the program (FormHost).
    std::span<const MenuDesign> MenuBar(MenuBarKind kind) const override;
    void SwitchWindow(Form& from, const WindowId& target) override;
    void ConfirmExit() override;
    bool lastInputWasKeyboard() const override { return lastInput_.wasKeyboard(); }

    // The instance of a window, made the first time it is asked for.
    Form& Instance(const WindowId& id);
    std::vector<Form*> LoadedForms() const;

signals:
    // The exit question was answered OK: every window is gone.
    void ended();

private:
    struct Window {
        const WindowId* id;
        FormFactory make;
        std::unique_ptr<Form> form;
    };

    LastInputWatch lastInput_;
    std::vector<MenuItemDesign> menuItems_;
    std::array<MenuDesign, 2> menuBar_;  // メニュー, then ヘルプ, which only the main menu has
    std::vector<Window> windows_;        // frmMenu, the tool windows as listed, frmVer
};

// The designs of all the program's windows: the main menu, those tool
// windows, the version window.
std::vector<const WindowDesign*> ProgramDesigns(std::span<const ToolWindow> toolWindows);

}  // namespace hirameki
