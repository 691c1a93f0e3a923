#include "keepsize.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QResizeEvent>
#include <QSize>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace hirameki {

namespace {

// Something may still offer a maximise to a window of fixed size: Qt's own
// title bar on Wayland draws a maximise button whatever the window's hints,
// a window manager may maximise on a double click on the title, and weston
// maximises any window on Super+Shift+M, its fixed size told or not.
//
// Weston also holds a client to a maximise: the next frame must have the
// maximised size, or the program is cut off with a protocol error. Qt 6.4
// answers the compositor's request and draws that frame itself, before the
// program hears of it, and at no larger size than the native window's
// maximum. So where Qt draws the frame on Wayland (the compositor draws
// none: weston, GNOME's mutter) the native window's maximum is left open,
// and the window takes a maximise for that one frame and gives it back;
// a compositor that draws the frames itself (KWin, sway) is told the fixed
// size and offers no maximise. A size from dragging an edge is given back
// likewise (weston lets an edge be dragged once the maximum is open). The
// window stays where it was, at its size.
class KeepsItsSize final : public QObject {
public:
    explicit KeepsItsSize(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            // The native window exists by now; its frame is known once it is shown.
            if (watched == window_ && window_->windowHandle())
                window_->windowHandle()->installEventFilter(this);
            break;
        case QEvent::Expose:
            if (watched == window_->windowHandle())
                OpenMaximumWhereQtDrawsTheFrame();
            break;
        case QEvent::WindowStateChange:
            if (watched == window_ && (window_->windowState() & kRefusedStates))
                StepBackLater();
            break;
        case QEvent::Resize:
            if (watched == window_)
                Resized(static_cast<QResizeEvent*>(event)->oldSize());
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr Qt::WindowStates kRefusedStates{Qt::WindowMaximized | Qt::WindowFullScreen};

    void Resized(QSize oldSize)
    {
        const QSize fixed = window_->maximumSize();
        if ((window_->windowState() & kRefusedStates) || window_->minimumSize() != fixed)
            return;
        if (window_->size() == fixed) {
            if (oldSize != fixed)
                sizeBefore_ = oldSize;
            return;
        }
        // Where the maximum was left open, any other size is given back:
        // elsewhere a window manager that tiles (i3) gives the size it wants,
        // and would only give it again. But where the window system puts a
        // window that has just taken a new fixed size back to its old size
        // (Wine under openbox at 125 % and over, now and then), it is asked
        // once more: else it stays at the old size, its contents cut off.
        if (maximumOpened_)
            StepBackLater();
        else if (window_->size() == sizeBefore_ && askedAgainFor_ != fixed) {
            askedAgainFor_ = fixed;
            StepBackLater();
        }
    }

    void OpenMaximumWhereQtDrawsTheFrame()
    {
        QWindow* native = window_->windowHandle();
        if (QGuiApplication::platformName() != QLatin1String("wayland") || native->frameMargins().isNull()
            || native->maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
            return;
        native->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        maximumOpened_ = true;
    }

    // After the change has been handled: the platform may still be in the
    // middle of it.
    void StepBackLater()
    {
        QMetaObject::invokeMethod(
            this,
            [window = QPointer<QWidget>(window_)] {
                if (!window)
                    return;
                if (window->windowState() & kRefusedStates)
                    window->setWindowState(window->windowState() & ~kRefusedStates);
                else if (window->size() != window->maximumSize())
                    window->resize(window->maximumSize());
            },
            Qt::QueuedConnection);
    }

    QWidget* window_;
    bool maximumOpened_ = false;
    // The size the window had before it took its fixed size, and the fixed
    // size it was asked for once more after being put back to that.
    QSize sizeBefore_;
    QSize askedAgainFor_;
};

}  // namespace

void KeepItsSize(QWidget* window)
{
    window->installEventFilter(new KeepsItsSize(window));
}

namespace {

class KeepsListsInside final : public QObject {
public:
    explicit KeepsListsInside(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || QGuiApplication::platformName() != QLatin1String("wayland"))
            return false;
        if (watched == window_) {
            for (QComboBox* box : window_->findChildren<QComboBox*>()) {
                QWidget* list = box->view()->window();
                if (list != window_ && !list->property(kWatched).toBool()) {
                    list->setProperty(kWatched, true);
                    list->installEventFilter(this);
                }
            }
        } else if (auto* list = qobject_cast<QWidget*>(watched)) {
            // Qt has placed the list by now, and the platform has not yet
            // been told: its place and size go out with its first frame.
            const QRect inside(window_->mapToGlobal(QPoint(0, 0)), window_->size());
            QRect place = list->geometry();
            if (!inside.contains(place)) {
                place.setHeight(std::min(place.height(), inside.height()));
                place.setWidth(std::min(place.width(), inside.width()));
                if (place.bottom() > inside.bottom())
                    place.moveBottom(inside.bottom());
                if (place.top() < inside.top())
                    place.moveTop(inside.top());
                if (place.right() > inside.right())
                    place.moveRight(inside.right());
                if (place.left() < inside.left())
                    place.moveLeft(inside.left());
                list->setGeometry(place);
            }
        }
        return false;
    }

private:
    static constexpr const char* kWatched = "hiramekiListKeptInside";
    QWidget* window_;
};

}  // namespace

void KeepListsInside(QWidget* window)
{
    window->installEventFilter(new KeepsListsInside(window));
}

}  // namespace hirameki
