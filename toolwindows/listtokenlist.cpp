/*
 * Carries lottery tokens into and out of a list widget as text.
 */
#include "listtokenlist.h"

#include <QListWidget>

namespace hirameki {

QString TokenString(Token token)
{
    const std::string_view text = token.Text();
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void ListWidgetTokenList::Add(Token token)
{
    list_->addItem(TokenString(token));
}

Token ListWidgetTokenList::ItemAt(int position) const
{
    // QListWidget::item gives null for a row it lacks, so position must be from 0 to count() - 1.
    return Token::FromText(list_->item(position)->text().toStdString());
}

void ListWidgetTokenList::Clear()
{
    list_->clear();
}

}  // namespace hirameki
