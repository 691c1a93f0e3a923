#include "design.h"

#include "announcer.h"
#include "commandbutton.h"
#include "fonts.h"
#include "keepsize.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

namespace hirameki {

namespace {

QAction* AddItem(QMenu* menu, const char* name, const char* caption)
{
    auto* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

void BuildMenuBar(QMainWindow* window, const WindowDesign& design, std::span<const MenuDesign> menuBar)
{
    for (const MenuDesign& m : menuBar) {
        QMenu* menu = window->menuBar()->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        for (const MenuItemDesign& d : m.items) {
            QAction* item = AddItem(menu, d.name, d.caption);
            if (d.opens == &design.id)
                item->setEnabled(false);
        }
    }
}

QWidget* BuildControl(const ControlDesign& d, QWidget* client)
{
    const QString caption = QString::fromUtf8(d.caption ? d.caption : "");
    QWidget* w = nullptr;
    switch (d.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(caption, client);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        w = label;
        break;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(client);
        // Return and Enter press the focused button, as Space does. Outside a
        // dialog this makes no button the window's default.
        button->setAutoDefault(true);
        // Before its caption, whose change is the first Qt may tell of it.
        TellAsCommandButton(button);
        button->setText(caption);
        w = button;
        break;
    }
    case ControlKind::OptionButton:
        w = new QRadioButton(caption, client);
        break;
    case ControlKind::TextBox: {
        auto* box = new QLineEdit(client);
        box->setReadOnly(true);
        box->setAcceptDrops(false);
        box->setAlignment(Qt::AlignCenter);
        w = box;
        break;
    }
    case ControlKind::DropDownList: {
        auto* list = new QComboBox(client);
        list->setEditable(false);
        w = list;
        break;
    }
    case ControlKind::SortedList: {
        auto* list = new QListWidget(client);
        list->setSortingEnabled(true);
        list->setFocusPolicy(Qt::NoFocus);
        list->hide();
        w = list;
        break;
    }
    }
    w->setObjectName(QString::fromLatin1(d.name));
    w->setGeometry(TwipsToPixels(d.left), TwipsToPixels(d.top), TwipsToPixels(d.width),
                   TwipsToPixels(d.height));
    // Its lines as it lays them out at its own width (a face of its own is
    // set, and room taken, by its window).
    if (auto* label = qobject_cast<QLabel*>(w); label && !d.ownFont)
        KeepInkInside(label);
    if (d.accessibleName)
        w->setAccessibleName(QString::fromUtf8(d.accessibleName));
    else if (!caption.isEmpty())
        w->setAccessibleName(caption);
    return w;
}

}  // namespace

std::vector<CaptionRoom> CaptionRooms(const WindowDesign& design)
{
    const QStyle* style = QApplication::style();
    std::vector<CaptionRoom> rooms;
    for (const ControlDesign& d : design.controls) {
        if (!d.caption || d.ownFont)
            continue;
        CaptionRoom room;
        room.text = QString::fromUtf8(d.caption);
        room.width = TwipsToPixels(d.width);
        room.height = TwipsToPixels(d.height);
        switch (d.kind) {
        case ControlKind::Label:
            room.wraps = true;
            break;
        case ControlKind::OptionButton:
            room.width -= style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                          + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
            break;
        case ControlKind::PushButton:
            room.width -= 2 * style->pixelMetric(QStyle::PM_ButtonMargin);
            break;
        default:
            continue;
        }
        rooms.push_back(room);
    }
    return rooms;
}

std::vector<const ControlDesign*> InTabOrder(const WindowDesign& design)
{
    std::vector<const ControlDesign*> controls;
    controls.reserve(design.controls.size());
    for (const ControlDesign& d : design.controls)
        controls.push_back(&d);
    std::stable_sort(controls.begin(), controls.end(),
                     [](const auto* a, const auto* b) { return a->tabPosition < b->tabPosition; });
    return controls;
}

std::vector<const ControlDesign*> InReadingOrder(const WindowDesign& design)
{
    std::vector<const ControlDesign*> controls;
    controls.reserve(design.controls.size());
    for (const ControlDesign& d : design.controls)
        controls.push_back(&d);
    auto middle = [](const ControlDesign* d) { return d->top.value() + d->height.value() / 2; };
    std::stable_sort(controls.begin(), controls.end(),
                     [](const auto* a, const auto* b) { return a->top.value() < b->top.value(); });
    // A row is the highest control left and everything whose middle lies
    // above its bottom: a label beside a taller list or box sits a little
    // lower than the list's top, and is read with it.
    for (auto row = controls.begin(); row != controls.end();) {
        const int bottom = (*row)->top.value() + (*row)->height.value();
        auto end = std::find_if(row, controls.end(), [&](const auto* d) { return middle(d) >= bottom; });
        std::stable_sort(row, end, [](const auto* a, const auto* b) { return a->left.value() < b->left.value(); });
        row = end;
    }
    return controls;
}

BuiltWindow BuildWindow(const WindowDesign& design, std::span<const MenuDesign> menuBar)
{
    TellEachChangeOnce();
    auto* window = new QMainWindow(nullptr, kFixedWindowFlags);
    KeepItsSize(window);
    KeepListsInside(window);
    window->setObjectName(QString::fromLatin1(design.name));
    window->setWindowTitle(QString::fromUtf8(design.caption));

    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(TwipsToPixels(design.clientWidth), TwipsToPixels(design.clientHeight));
    window->setCentralWidget(client);
    BuildMenuBar(window, design, menuBar);

    // Controls are made in tab order: that is Qt's natural focus chain, and
    // setTabOrder on neighbours that start out swapped can lose one of them.
    BuiltWindow built{window, std::vector<QWidget*>(design.controls.size())};
    auto rowOf = [&design](const ControlDesign* d) { return static_cast<std::size_t>(d - design.controls.data()); };
    QWidget* previous = nullptr;
    for (const ControlDesign* d : InTabOrder(design)) {
        QWidget* w = BuildControl(*d, client);
        built.controls[rowOf(d)] = w;
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }

    // A label names the control it labels: for a screen reader, and as the
    // accessible name of a control without a caption of its own.
    for (const ControlDesign& d : design.controls) {
        if (!d.labels)
            continue;
        auto* label = static_cast<QLabel*>(built.controls[rowOf(&d)]);
        for (const ControlDesign& named : design.controls) {
            if (std::string_view(named.name) != d.labels)
                continue;
            QWidget* w = built.controls[rowOf(&named)];
            label->setBuddy(w);
            if (!named.caption && !named.accessibleName)
                w->setAccessibleName(label->text());
        }
    }

    // A screen reader reads a window in the order of its children, and Qt
    // keeps them in the order they were made: moved to the end one by one in
    // reading order, they come in rows from the top, left to right, with the
    // menu bar above them all. Raising leaves the focus chain as it is; it
    // also changes which of two controls lies on top, which shows nowhere:
    // where controls touch (a dash at a box's edge), one draws nothing.
    if (!menuBar.empty())
        client->raise();
    for (const ControlDesign* d : InReadingOrder(design))
        built.controls[rowOf(d)]->raise();

    // Fixed frame: the window is exactly the client area plus its menu bar.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    window->adjustSize();
    return built;
}

}  // namespace hirameki
