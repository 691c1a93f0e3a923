#include "design.h"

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

void BuildMenuBar(QMainWindow* window, const WindowDesign& design, std::span<const MenuItemDesign> items)
{
    if (design.menuBar == MenuBarKind::None)
        return;
    QMenu* menu = window->menuBar()->addMenu(QString::fromUtf8("メニュー"));
    menu->setObjectName(QStringLiteral("Men_Men"));
    for (const MenuItemDesign& d : items) {
        if (d.title != MenuTitle::Menu)
            continue;
        QAction* item = AddItem(menu, d.name, d.caption);
        // A tool window cannot switch to itself: its own item stays greyed.
        if (design.menuBar == MenuBarKind::ToolMenu && d.target == design.id)
            item->setEnabled(false);
    }
    if (design.menuBar == MenuBarKind::MainMenu) {
        QMenu* help = window->menuBar()->addMenu(QString::fromUtf8("ヘルプ"));
        help->setObjectName(QStringLiteral("Men_Help"));
        for (const MenuItemDesign& d : items)
            if (d.title == MenuTitle::Help)
                AddItem(help, d.name, d.caption);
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
        auto* button = new QPushButton(caption, client);
        // Return and Enter press the focused button, as Space does. Outside a
        // dialog this makes no button the window's default.
        button->setAutoDefault(true);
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

BuiltWindow BuildWindow(const WindowDesign& design, std::span<const MenuItemDesign> menuItems)
{
    auto* window = new QMainWindow(nullptr, kFixedWindowFlags);
    KeepItsSize(window);
    KeepListsInside(window);
    window->setObjectName(QString::fromLatin1(design.name));
    window->setWindowTitle(QString::fromUtf8(design.caption));

    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(TwipsToPixels(design.clientWidth), TwipsToPixels(design.clientHeight));
    window->setCentralWidget(client);
    BuildMenuBar(window, design, menuItems);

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

    // Fixed frame: the window is exactly the client area plus its menu bar.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    window->adjustSize();
    return built;
}

}  // namespace hirameki
