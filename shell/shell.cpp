/*
 * Owns the program's windows and moves between them. The constructor lists each window with its
 * factory and builds the menus from the same tools; starting and switching both get their form
 * through Instance, which makes it on first request and keeps it. Leaving unloads whichever forms
 * were loaded when the question was asked.
 */
#include "shell.h"

#include "form.h"
#include "frmmenu.h"
#include "frmver.h"
#include "messagebox.h"

#include <QApplication>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace hirameki {

namespace {
// 終了, which asks first, and the help menu's one item.
constexpr MenuItemDesign kEndItem{"Men_End", "終了"};
constexpr MenuItemDesign kHelpItems[] = {{"Men_Ver", "バージョン情報", &WindowId::frmVer}};
}  // namespace

Shell::Shell(std::vector<ToolWindow> toolWindows)
{
    windows_.push_back({&WindowId::frmMenu, [](Shell& s) { return std::make_unique<frmMenu>(s); }, nullptr});
    for (ToolWindow& tool : toolWindows) {
        windows_.push_back({&tool.design->id, std::move(tool.make), nullptr});
        // The id pointers lead into the tools' designs, so those must outlive the shell.
        menuItems_.push_back({tool.menuItem, tool.menuCaption, &tool.design->id});
    }
    windows_.push_back({&WindowId::frmVer, [](Shell& s) { return std::make_unique<frmVer>(s); }, nullptr});
    menuItems_.push_back(kEndItem);
    // Built only once menuItems_ is complete, since a later push_back could move the items a menu
    // refers to. Three tools give four items, 終了 last.
    menuBar_ = {MenuDesign{"Men_Men", "メニュー", menuItems_}, MenuDesign{"Men_Help", "ヘルプ", kHelpItems}};
}

// Defined here because destroying the forms needs the whole Form type, which the header only
// declares.
Shell::~Shell() = default;

void Shell::Start()
{
    Instance(WindowId::frmMenu).Show();
}

Form& Shell::Instance(const WindowId& id)
{
    const auto window = std::find_if(windows_.begin(), windows_.end(), [&id](const Window& w) { return *w.id == id; });
    if (window == windows_.end())
        throw std::out_of_range("the program has no window " + std::string(id.name));
    if (!window->form)
        window->form = window->make(*this);
    return *window->form;
}

std::vector<Form*> Shell::LoadedForms() const
{
    std::vector<Form*> loaded;
    for (const Window& w : windows_)
        if (w.form && w.form->isLoaded())
            loaded.push_back(w.form.get());
    return loaded;
}

std::span<const MenuDesign> Shell::MenuBar(MenuBarKind kind) const
{
    switch (kind) {
    case MenuBarKind::MainMenu: return menuBar_;
    // Leaves out ヘルプ, the second menu.
    case MenuBarKind::ToolMenu: return std::span(menuBar_).first(1);
    case MenuBarKind::None: break;
    }
    return {};
}

void Shell::SwitchWindow(Form& from, const WindowId& target)
{
    // The target first, so that the program never runs out of windows.
    Instance(target).Show();
    from.Unload();
}

void Shell::ConfirmExit()
{
    const auto loaded = LoadedForms();
    // The first loaded form in windows_ order becomes the box's parent; with none loaded it has no
    // parent.
    QWidget* asking = loaded.empty() ? nullptr : loaded.front()->window();
    const auto answer = MessageBoxes::Show(asking, QString::fromUtf8("終わるのかい？"), QMessageBox::Question,
                                           QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (answer != QMessageBox::Ok)
        return;
    for (Form* form : loaded)
        form->Unload();
    emit ended();
    QCoreApplication::exit(0);
}

std::vector<const WindowDesign*> ProgramDesigns(std::span<const ToolWindow> toolWindows)
{
    std::vector<const WindowDesign*> designs{&frmMenu::kDesign};
    for (const ToolWindow& tool : toolWindows)
        designs.push_back(tool.design);
    designs.push_back(&frmVer::kDesign);
    return designs;
}

}  // namespace hirameki
