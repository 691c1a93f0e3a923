/*
 * Builds a window from its design when it is shown and takes it down on Unload, while the Form
 * itself lives on. Bind and Load run once per built window, before it appears, so a Show after
 * Unload starts afresh. Menu choices are handed to the Shell.
 */
#include "form.h"

#include "shell.h"

#include <QAction>

namespace hirameki {

Form::Form(Shell& shell, const WindowDesign& design) : shell_(shell), design_(design) {}

Form::~Form()
{
    delete window_;
}

void Form::Show()
{
    if (!isLoaded()) {
        window_ = BuildWindow(design_);
        // Closing through the frame unloads the window; with no window left,
        // Qt ends the program.
        window_->setAttribute(Qt::WA_DeleteOnClose);
        Bind();
        Load();
    }
    window_->show();
    FocusFirstControl();
    window_->activateWindow();
}

void Form::FocusFirstControl()
{
    for (const ControlDesign* d : InTabOrder(design_)) {
        auto* w = Control<QWidget>(d->name);
        // Skips controls that Tab cannot reach, that are disabled, or that would stay hidden even
        // with the window shown.
        if (w && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window_) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Form::Unload()
{
    QMainWindow* w = window_;
    window_ = nullptr;
    if (!w)
        return;
    w->hide();
    // Deferred, because a signal from one of this window's own menu items may still be running.
    w->deleteLater();
}

QAction* Form::MenuItem(const char* name) const
{
    return window_->findChild<QAction*>(QString::fromLatin1(name));
}

void Form::BindMenuBar()
{
    const struct {
        const char* name;
        WindowId target;
    } switches[] = {
        {"Men_Hizume", WindowId::frmHizume},
        {"Men_Kujiran", WindowId::frmKujiran},
        {"Men_Kazoe", WindowId::frmKazoe},
        {"Men_Ver", WindowId::frmVer},
    };
    for (const auto& s : switches) {
        QAction* item = MenuItem(s.name);
        // An item disabled at this point stays unconnected, even if enabled later.
        if (item && item->isEnabled())
            connect(item, &QAction::triggered, this, [this, target = s.target] { shell_.SwitchWindow(*this, target); });
    }
    if (QAction* end = MenuItem("Men_End"))
        connect(end, &QAction::triggered, this, [this] { shell_.ConfirmExit(); });
}

}  // namespace hirameki
