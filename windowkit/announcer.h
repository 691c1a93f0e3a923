// Says a text to a screen reader, for a result that appears while the focus
// stays where it is.
#pragma once

#include <QString>
#include <QWidget>

namespace hirameki {

// Tells a screen reader a text without moving the focus, taking a tab stop or
// changing a pixel: a pick that fills boxes while the focus stays on 選択！,
// a choice a list does not tell itself. One per window that needs it.
//
// On Linux it is a notification: an invisible child of the window, with the
// text as its name, shown and at once hidden again; a screen reader speaks a
// notification as it comes up. (Left shown, it would be said again whenever
// its window is shown again.) On Windows the text also goes out as a value
// change with text, which UI Automation raises as a notification.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    // Said once the event being handled is over, after what Qt tells of that
    // event itself (a focus change included). Several texts asked for within
    // one event: the last is said. Nothing is said while the window is hidden
    // (a window's Load fills its controls before it is shown).
    void Say(const QString& text);

    // The announcer says what this control's value is, as it changes: the
    // control's own value change is not told as well (on Windows it would be
    // a notification of its own, the bare value said before the announcer's
    // text).
    void SaysValueOf(QWidget* control);

    // What is said, or was said last.
    QString text() const { return text_; }

private:
    void SayNow();

    QString text_;
    QString pending_;
};

// From the first window built on, a control whose value an announcer says
// (SaysValueOf) does not tell it too. (On Windows, where Qt would raise its
// value change as a notification of its own; elsewhere Qt's delivery stays as
// it is.)
void TellEachChangeOnce();

}  // namespace hirameki
