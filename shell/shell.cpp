#include "shell.h"

#include "form.h"
#include "frmmenu.h"
#include "frmver.h"
#include "messagebox.h"

#include <QApplication>

namespace hirameki {

namespace {
// The items of the windows' menu bar: name, caption and the window each opens.
constexpr MenuItemDesign kMenuItems[] = {
    {MenuTitle::Menu, "Men_Hizume", "ひづめっこ", WindowId::frmHizume},
    {MenuTitle::Menu, "Men_Kujiran", "くじらん", WindowId::frmKujiran},
    {MenuTitle::Menu, "Men_Kazoe", "かぞえっこ", WindowId::frmKazoe},
    {MenuTitle::Menu, "Men_End", "終了", std::nullopt},
    {MenuTitle::Help, "Men_Ver", "バージョン情報", WindowId::frmVer},
};
}  // namespace

Shell::Shell(std::map<WindowId, FormFactory> toolWindows) : factories_(std::move(toolWindows))
{
    factories_[WindowId::frmMenu] = [](Shell& s) { return std::make_unique<frmMenu>(s); };
    factories_[WindowId::frmVer] = [](Shell& s) { return std::make_unique<frmVer>(s); };
}

Shell::~Shell() = default;

void Shell::Start()
{
    Instance(WindowId::frmMenu).Show();
}

Form& Shell::Instance(WindowId id)
{
    auto& form = forms_.at(static_cast<std::size_t>(id));
    if (!form)
        form = factories_.at(id)(*this);
    return *form;
}

std::vector<Form*> Shell::LoadedForms() const
{
    std::vector<Form*> loaded;
    for (const auto& form : forms_)
        if (form && form->isLoaded())
            loaded.push_back(form.get());
    return loaded;
}

std::span<const MenuItemDesign> Shell::MenuItems() const
{
    return kMenuItems;
}

void Shell::SwitchWindow(Form& from, WindowId target)
{
    // The target first, so that the program never runs out of windows.
    Instance(target).Show();
    from.Unload();
}

void Shell::ConfirmExit()
{
    const auto loaded = LoadedForms();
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

std::vector<const WindowDesign*> ProgramDesigns(std::vector<const WindowDesign*> toolWindows)
{
    toolWindows.insert(toolWindows.begin(), &frmMenu::kDesign);
    toolWindows.push_back(&frmVer::kDesign);
    return toolWindows;
}

}  // namespace hirameki
