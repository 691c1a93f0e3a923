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

}  // namespace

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
