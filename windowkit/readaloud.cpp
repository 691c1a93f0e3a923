/*
 * Marks a window with a property that an accessibility factory reads to present that window as a
 * dialog.
 */
#include "readaloud.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace hirameki {

namespace {

constexpr char kReadTextsOnOpen[] = "hirameki_readTextsOnOpen";

QAccessibleInterface* AsDialog(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (w && w->isWindow() && w->property(kReadTextsOnOpen).toBool())
        return new QAccessibleWidget(w, QAccessible::Dialog);
    return nullptr;
}

}  // namespace

void ReadTextsOnOpen(QWidget* window)
{
    static const bool installed = [] {
        QAccessible::installFactory(AsDialog);
        return true;
    }();
    Q_UNUSED(installed);
    // Qt caches the interface it first creates for an object, so the mark must precede that.
    window->setProperty(kReadTextsOnOpen, true);
}

}  // namespace hirameki
