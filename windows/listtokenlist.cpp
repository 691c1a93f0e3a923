/*
 * Keeps tokens as rows of a list widget, converting between UTF-8 and QString.
 */
#include "listtokenlist.h"

#include <QListWidget>

namespace hirameki {

void ListWidgetTokenList::Add(const std::string& text)
{
    list_->addItem(QString::fromStdString(text));
}

std::string ListWidgetTokenList::ItemAt(int position) const
{
    // The row must exist: item() returns null outside 0 to count() - 1.
    return list_->item(position)->text().toStdString();
}

void ListWidgetTokenList::Clear()
{
    list_->clear();
}

}  // namespace hirameki
