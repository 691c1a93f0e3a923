// Where the focus goes in the program's windows, and when it shows.
#pragma once

#include <QObject>

#include <span>

class QEvent;
class QMainWindow;
class QWidget;

namespace hirameki {

// Follows, for the whole application, whether the user's last press was a
// key rather than the mouse or a touch.
class LastInputWatch final : public QObject {
public:
    LastInputWatch();
    bool wasKeyboard() const { return keyboard_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyboard_ = false;
};

// The options built on client become one group and one tab stop: the
// selected option.
void MakeOptionsOneTabStop(QWidget* client);

// F10 opens the first menu of the window's menu bar, as Alt and Down do
// (the key Windows and GTK desktops use for the menu bar); Esc closes it.
void OpenFirstMenuOnF10(QMainWindow* window);

// For a window just shown, its controls given in tab order: the focus goes to
// the first that can take it, and a window opened from the keyboard shows it
// at once.
void FocusOnShow(QMainWindow* window, std::span<QWidget* const> inTabOrder, bool openedFromKeyboard);

}  // namespace hirameki
