/*
 * Builds a window from its design whenever Show finds none loaded, and drops it in Unload. Show
 * puts the controls into their members, then connects the menu bar, then calls Bind and Load, so
 * both find the controls in place. window_ is the loaded state: while it is null, the next Show
 * builds afresh.
 */
#include "form.h"

#include "focus.h"

#include <QAction>

namespace hirameki {

Form::Form(FormHost& host, const WindowDesign& design) : host_(host), design_(design) {}

Form::~Form()
{
    delete window_;
}

void Form::Show()
{
    if (!isLoaded()) {
        const std::span<const MenuDesign> menuBar = host_.MenuBar(design_.menuBar);
        const BuiltWindow built = BuildWindow(design_, menuBar);
        window_ = built.window;
        // Closing through the frame unloads the window; with no window left,
        // Qt ends the program.
        window_->setAttribute(Qt::WA_DeleteOnClose);
        MakeOptionsOneTabStop(window_->centralWidget());
        // A close through the frame nulls window_ without passing through Unload, so old pointers
        // may remain here.
        inTabOrder_.clear();
        // d points into design_.controls, so its distance from the start is its row, which also
        // indexes built.controls: the third entry gives 2.
        for (const ControlDesign* d : InTabOrder(design_))
            inTabOrder_.push_back(built.controls[static_cast<std::size_t>(d - design_.controls.data())]);
        for (std::size_t row = 0; row < design_.controls.size(); ++row)
            design_.controls[row].fill(*this, built.controls[row]);
        if (!menuBar.empty()) {
            BindMenuBar(menuBar);
            OpenFirstMenuOnF10(window_);
        }
        Bind();
        Load();
    }
    window_->show();
    FocusOnShow(window_, inTabOrder_, host_.lastInputWasKeyboard());
    window_->activateWindow();
}

void Form::Unload()
{
    // Cleared first, so isLoaded() is already false while the old window waits for the event loop
    // to delete it.
    QMainWindow* w = window_;
    window_ = nullptr;
    inTabOrder_.clear();
    if (!w)
        return;
    w->hide();
    w->deleteLater();
}

void Form::BindMenuBar(std::span<const MenuDesign> menuBar)
{
    // Binds the items this window's menu bar has; a disabled item gets no handler.
    for (QAction* item : window_->findChildren<QAction*>()) {
        if (!item->isEnabled())
            continue;
        for (const MenuDesign& menu : menuBar)
            for (const MenuItemDesign& d : menu.items) {
                if (item->objectName() != QLatin1String(d.name))
                    continue;
                if (d.opens)
                    connect(item, &QAction::triggered, this,
                            [this, target = d.opens] { host_.SwitchWindow(*this, *target); });
                else
                    connect(item, &QAction::triggered, this, [this] { host_.ConfirmExit(); });
            }
    }
}

}  // namespace hirameki
