#include "form.h"

#include <QAction>
#include <QRadioButton>

namespace hirameki {

Form::Form(FormHost& host, const WindowDesign& design) : host_(host), design_(design) {}

Form::~Form()
{
    delete window_;
}

void Form::Show()
{
    if (!isLoaded()) {
        window_ = BuildWindow(design_, host_.MenuItems());
        // Closing through the frame unloads the window; with no window left,
        // Qt ends the program.
        window_->setAttribute(Qt::WA_DeleteOnClose);
        Bind();
        Load();
    }
    window_->show();
    // Opened from the keyboard, the window shows where the focus is at once;
    // opened by the mouse, from the first key that moves the focus (Qt's
    // rule). Showing clears the mark, so it is set afterwards.
    if (host_.LastInputWasKeyboard())
        window_->setAttribute(Qt::WA_KeyboardFocusChange);
    FocusFirstControl();
    window_->activateWindow();
}

void Form::FocusFirstControl()
{
    // The first control in tab order that can take the focus; where that is
    // an option, the selected option of its group.
    for (const ControlDesign* d : InTabOrder(design_)) {
        auto* w = Control<QWidget>(d->name);
        if (!w->isVisibleTo(window_) || !w->isEnabled())
            continue;
        if (qobject_cast<QRadioButton*>(w)) {
            for (auto* option : w->parentWidget()->findChildren<QRadioButton*>())
                if (option->isChecked())
                    w = option;
        } else if (!(w->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

void Form::Unload()
{
    QMainWindow* w = window_;
    window_ = nullptr;
    if (!w)
        return;
    w->hide();
    w->deleteLater();
}

void Form::MissingControl(const char* className, const char* name) const
{
    qFatal("%s has no %s named %s", design_.name, className, name);
}

void Form::BindMenuBar()
{
    // Binds the items this window's menu bar has; a disabled item gets no handler.
    for (QAction* item : window_->findChildren<QAction*>()) {
        if (!item->isEnabled())
            continue;
        for (const MenuItemDesign& d : host_.MenuItems()) {
            if (item->objectName() != QLatin1String(d.name))
                continue;
            if (d.target)
                connect(item, &QAction::triggered, this,
                        [this, target = *d.target] { host_.SwitchWindow(*this, target); });
            else
                connect(item, &QAction::triggered, this, [this] { host_.ConfirmExit(); });
        }
    }
}

}  // namespace hirameki
