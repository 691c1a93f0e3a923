// Presents the lottery window's hidden sorted list as a SortedTokenList.
#pragma once

#include "lotto.h"

#include <QString>

class QListWidget;

namespace hirameki {

// A token as the boxes and the list show it.
QString TokenString(Token token);

class ListWidgetTokenList final : public SortedTokenList {
public:
    explicit ListWidgetTokenList(QListWidget* list) : list_(list) {}

    // The list is sorted, so an entry added without a position lands at its
    // place in ascending text order.
    void Add(Token token) override;
    Token ItemAt(int position) const override;
    void Clear() override;

private:
    QListWidget* list_;
};

}  // namespace hirameki
