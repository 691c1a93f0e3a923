#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace hirameki {

namespace {

class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Announcer*>(object())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* AsNotification(const QString& className, QObject* object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    return nullptr;
}

// Set on a control whose value an announcer says.
constexpr char kValueSaid[] = "hirameki_value_said";

#ifdef Q_OS_WIN
// A handler installed before this one, which then delivers in its place.
QAccessible::UpdateHandler handlerBefore = nullptr;

// What a screen reader is told on Windows: everything Qt tells, but a control
// whose value an announcer says does not say it itself. Qt 6.4's UI
// Automation turns every value change with a text into a notification, and
// the field size list raises one for its first item as it is filled (while
// none is chosen), one as the choice is cleared again, and one for every
// choice, with the bare number; no public setting of the list leaves them
// out.
void TellOnce(QAccessibleEvent* event)
{
    const QObject* object = event->object();
    if (event->type() == QAccessible::ValueChanged && object && object->property(kValueSaid).toBool())
        return;
    if (handlerBefore) {
        handlerBefore(event);
        return;
    }
    // On to the platform's own delivery, which Qt takes when no handler is
    // installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(TellOnce);
}
#endif

}  // namespace

void TellEachChangeOnce()
{
#ifdef Q_OS_WIN
    static const bool installed = [] {
        handlerBefore = QAccessible::installUpdateHandler(TellOnce);
        return true;
    }();
    Q_UNUSED(installed);
#endif
}

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    static const bool installed = [] {
        QAccessible::installFactory(AsNotification);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("announcer"));
    // Nothing to see, click or Tab to, and in no layout.
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden on purpose, so that showing the window does not show it.
    hide();
}

void Announcer::Say(const QString& text)
{
    // While the window is being loaded, its controls take their first values.
    if (!window()->isVisible())
        return;
    const bool queued = !pending_.isEmpty();
    pending_ = text;
    if (!queued && !text.isEmpty())
        QMetaObject::invokeMethod(this, &Announcer::SayNow, Qt::QueuedConnection);
}

void Announcer::SaysValueOf(QWidget* control)
{
    control->setProperty(kValueSaid, true);
}

void Announcer::SayNow()
{
    text_ = pending_;
    pending_.clear();
    if (!window()->isVisible())
        return;
    // The name is in place before the showing is told: a screen reader asks
    // for it as the notification comes up.
    show();
    hide();
#ifdef Q_OS_WIN
    // Qt's UI Automation does not tell an object's showing; a value change
    // whose value is a text it raises as a notification.
    QAccessibleValueChangeEvent said(this, text_);
    QAccessible::updateAccessibility(&said);
#endif
}

}  // namespace hirameki
