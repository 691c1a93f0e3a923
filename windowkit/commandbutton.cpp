/*
 * Gives marked push buttons an accessible interface of their own in place of Qt's.
 * TellAsCommandButton marks the button and installs the factory; when Qt asks for an interface,
 * AsCommandButton looks for the mark and builds a CommandButtonAccessible. Qt keeps an interface
 * once made, so a button has to be marked before anything asks for its interface.
 */
#include "commandbutton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPushButton>

namespace hirameki {

namespace {

// Key of the dynamic property that TellAsCommandButton sets and the factory reads.
constexpr char kCommandButton[] = "hirameki_command_button";

// Qt's own interface for a push button, less the default button's Enter.
class CommandButtonAccessible final : public QAccessibleWidget {
public:
    explicit CommandButtonAccessible(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the button wins over its caption.
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        // Mnemonic marks are not part of the name: "&Open" is told as "Open".
        if (t == QAccessible::Name)
            return QString(button()->text()).remove(u'&');
        // A caption's own mnemonic, as on Windows; none of the program's has one.
        if (t == QAccessible::Accelerator)
            return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        s.defaultButton = button()->isDefault();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        // A disabled button offers no press, and doAction refuses one as well.
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (!widget()->isEnabled())
            return;
        // animateClick returns at once and the click follows a moment later, so the caller does
        // not wait for the click's handler, which may open a dialog.
        if (action == pressAction())
            button()->animateClick();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        // Only the button's own shortcut is told; without one the list still has one entry, an
        // empty string.
        if (action == pressAction())
            return {button()->shortcut().toString(QKeySequence::NativeText)};
        return {};
    }

private:
    QPushButton* button() const { return static_cast<QPushButton*>(object()); }
};

QAccessibleInterface* AsCommandButton(const QString& className, QObject* object)
{
    // Qt asks for each class name up the inheritance chain, so a subclass of QPushButton gets here
    // too. Null for an unmarked button lets Qt go on to its other factories.
    if (className == QLatin1String("QPushButton") && object->property(kCommandButton).toBool())
        return new CommandButtonAccessible(static_cast<QPushButton*>(object));
    return nullptr;
}

}  // namespace

void TellAsCommandButton(QPushButton* button)
{
    // A static local is initialised once, so the factory is installed at the first call only,
    // however many buttons are marked.
    static const bool installed = [] {
        QAccessible::installFactory(AsCommandButton);
        return true;
    }();
    Q_UNUSED(installed);
    button->setProperty(kCommandButton, true);
}

}  // namespace hirameki
