// The program: its five window instances, going from one window to the next,
// and leaving after the exit question.
#pragma once

#include "focus.h"
#include "formhost.h"
#include "windowid.h"

#include <QObject>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace hirameki {

class Form;
class Shell;

using FormFactory = std::function<std::unique_ptr<Form>(Shell&)>;

class Shell : public QObject, public FormHost {
    Q_OBJECT

public:
    // The tool windows come from windows/; the shell makes frmMenu and frmVer.
    explicit Shell(std::map<WindowId, FormFactory> toolWindows);
    ~Shell() override;

    // Shows the startup window frmMenu.
    void Start();

    // What the windows ask of the program (FormHost).
    std::span<const MenuItemDesign> MenuItems() const override;
    void SwitchWindow(Form& from, WindowId target) override;
    void ConfirmExit() override;
    bool LastInputWasKeyboard() const override { return lastInput_.WasKeyboard(); }

    // The instance of a window, made the first time it is asked for.
    Form& Instance(WindowId id);
    std::vector<Form*> LoadedForms() const;

signals:
    // The exit question was answered OK: every window is gone.
    void ended();

private:
    std::map<WindowId, FormFactory> factories_;
    LastInputWatch lastInput_;
    std::array<std::unique_ptr<Form>, kWindowCount> forms_;
};

// The designs of all five windows: the main menu, those tool windows, the
// version window.
std::vector<const WindowDesign*> ProgramDesigns(std::vector<const WindowDesign*> toolWindows);

}  // namespace hirameki
