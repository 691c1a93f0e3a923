#include "focus.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>

#include <algorithm>

namespace hirameki {

namespace {

// The options of a window form one group and one tab stop, and that stop is
// the selected option: Tab and Shift+Tab land on the selection, the arrows
// move within the group. (Qt gives the stop to whichever option last had the
// focus, which may be one the user never chose.)
class OptionGroupTabStop final : public QObject {
public:
    explicit OptionGroupTabStop(QWidget* client) : QObject(client), client_(client)
    {
        for (QRadioButton* option : client->findChildren<QRadioButton*>()) {
            connect(option, &QAbstractButton::toggled, this, &OptionGroupTabStop::Follow);
            option->installEventFilter(this);
        }
        // The client's children are deleted after this signal, each one
        // losing the focus on its way out: from here on there is no group to
        // follow. (An assistive technology's traffic can leave the focus in
        // a window that is already going.)
        connect(client, &QObject::destroyed, this, [this] { client_ = nullptr; });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            Follow();
        return false;
    }

private:
    void Follow()
    {
        if (!client_)
            return;
        const auto options = client_->findChildren<QRadioButton*>();
        const auto checked = std::find_if(options.begin(), options.end(), [](auto* o) { return o->isChecked(); });
        if (checked == options.end())
            return;
        for (QRadioButton* o : options)
            o->setFocusPolicy(o->isChecked() ? Qt::StrongFocus : Qt::FocusPolicy(Qt::StrongFocus & ~Qt::TabFocus));
        // A label that names the group labels the option Tab lands on, so
        // that a screen reader says the group's name on arriving there.
        for (QLabel* label : client_->findChildren<QLabel*>())
            if (options.contains(label->buddy()))
                label->setBuddy(*checked);
    }

    QWidget* client_;
};

}  // namespace

LastInputWatch::LastInputWatch()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool LastInputWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        keyboard_ = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        keyboard_ = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void MakeOptionsOneTabStop(QWidget* client)
{
    new OptionGroupTabStop(client);
}

void OpenFirstMenuOnF10(QMainWindow* window)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(shortcut, &QShortcut::activated, window, [window] {
        QMenuBar* bar = window->menuBar();
        if (bar->actions().isEmpty())
            return;
        QAction* first = bar->actions().front();
        bar->setActiveAction(first);
        // The first item the keyboard may choose is marked, as after Down.
        QMenu* menu = first->menu();
        if (!menu)
            return;
        const bool disabledToo = menu->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, menu);
        for (QAction* item : menu->actions())
            if (!item->isSeparator() && item->isVisible() && (item->isEnabled() || disabledToo)) {
                menu->setActiveAction(item);
                break;
            }
    });
}

void FocusOnShow(QMainWindow* window, std::span<QWidget* const> inTabOrder, bool openedFromKeyboard)
{
    // Opened from the keyboard, the window shows where the focus is at once;
    // opened by the mouse, from the first key that moves the focus (Qt's
    // rule). Showing clears the mark, so it is set afterwards.
    if (openedFromKeyboard)
        window->setAttribute(Qt::WA_KeyboardFocusChange);

    // The first control in tab order that can take the focus; where that is
    // an option, the selected option of its group.
    for (QWidget* w : inTabOrder) {
        if (!w || !w->isVisibleTo(window) || !w->isEnabled())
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

}  // namespace hirameki
