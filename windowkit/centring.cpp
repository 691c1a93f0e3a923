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

QSize CentreNow(QWidget* window)
{
    // The primary screen's whole size, panels included, wherever it lies in
    // the desktop: a second monitor may stand to its left or above it.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize outer = window->frameGeometry().size();
    const Origin o = CentredOrigin(PixelsToTwips(screen.width()), PixelsToTwips(screen.height()),
                                   PixelsToTwips(outer.width()), PixelsToTwips(outer.height()));
    // move() places the outer frame of a top-level window.
    window->move(screen.x() + TwipPositionToPixels(o.left), screen.y() + TwipPositionToPixels(o.top));
    return outer;
}

// Watches a freshly shown window until the window manager has told its frame,
// then centres it once more on the real outer size.
class FrameWatcher final : public QObject {
public:
    // A child of the window: it goes with it.
    FrameWatcher(QWidget* window, QSize centredOn)
        : QObject(window), window_(window), centredOn_(centredOn)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize
                                   || event->type() == QEvent::Show)) {
            if (window_->frameGeometry().size() != centredOn_) {
                centredOn_ = CentreNow(window_);
                if (window_->frameGeometry() != window_->geometry())  // the real frame is known now
                    deleteLater();
            }
        }
        return false;
    }

private:
    QWidget* window_;
    QSize centredOn_;
};

}  // namespace

void CentreOnScreen(QWidget* window)
{
    const QSize centredOn = CentreNow(window);
    if (window->frameGeometry() == window->geometry())
        new FrameWatcher(window, centredOn);
}

}  // namespace hirameki
