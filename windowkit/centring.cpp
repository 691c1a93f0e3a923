#include "centring.h"

#include "twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace hirameki {

Origin CentredOrigin(float screenWidth, float screenHeight, float windowWidth, float windowHeight)
{
    return {(screenWidth - windowWidth) / 2.0f, (screenHeight - windowHeight) / 2.0f};
}

namespace {

// Returns the outer frame the window was given.
QRect CentreNow(QWidget* window)
{
    // The primary screen's whole size, panels included, wherever it lies in
    // the desktop: a second monitor may stand to its left or above it.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize outer = window->frameGeometry().size();
    const Origin o = CentredOrigin(PixelsToTwips(screen.width()), PixelsToTwips(screen.height()),
                                   PixelsToTwips(outer.width()), PixelsToTwips(outer.height()));
    // move() places the outer frame of a top-level window.
    const QPoint at(screen.x() + TwipPositionToPixels(o.left), screen.y() + TwipPositionToPixels(o.top));
    window->move(at);
    return {at, outer};
}

// Watches a freshly shown window until the window manager has told its frame,
// then centres it once more on the real outer size. It lets go as soon as the
// window stands anywhere but where it was centred: someone (the user, the
// window manager placing it) has put it there, and a later change of size,
// a font change for instance, must not pull it back. Without a window
// manager the frame is never told, so that is the only way it lets go.
class FrameWatcher final : public QObject {
public:
    // A child of the window: it goes with it.
    FrameWatcher(QWidget* window, QRect centredAt)
        : QObject(window), window_(window), centredAt_(centredAt)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_
            || (event->type() != QEvent::Move && event->type() != QEvent::Resize && event->type() != QEvent::Show))
            return false;
        const QRect frame = window_->frameGeometry();
        if (frame.size() == centredAt_.size()) {
            if (frame.topLeft() != centredAt_.topLeft())
                letGo();  // moved, not resized: placed by someone else
            return false;
        }
        centredAt_ = CentreNow(window_);
        if (window_->frameGeometry() != window_->geometry())  // the real frame is known now
            letGo();
        return false;
    }

private:
    void letGo()
    {
        window_->removeEventFilter(this);
        deleteLater();
    }

    QWidget* window_;
    QRect centredAt_;
};

}  // namespace

void CentreOnScreen(QWidget* window)
{
    const QRect centredAt = CentreNow(window);
    if (window->frameGeometry() == window->geometry())
        new FrameWatcher(window, centredAt);
}

}  // namespace hirameki
