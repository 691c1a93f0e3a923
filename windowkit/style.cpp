#include "style.h"

#include "contrast.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace hirameki {

namespace {
// What a boundary a user needs to see wants against its background (WCAG 2,
// non-text contrast), with room for the anti-aliased edge of a ring.
constexpr double kVisibleBoundary = 4.0;

bool IsFusion(const QStyle* style)
{
    return style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// Fusion draws rings and frames one step darker than the window; on a dark
// or high-contrast window that is no boundary at all. It derives the step
// from the window colour alone, so a palette whose window colour lies that
// step above the boundary colour makes it draw exactly that colour, and
// nothing else of these controls reads the window colour.
template <typename Option>
Option* WithVisibleBoundary(Option& option)
{
    const QColor window = option.palette.color(QPalette::Window);
    const QColor fusionOwn = window.darker(140);
    const QColor wanted = BoundaryColour(option.palette, fusionOwn);
    if (wanted != fusionOwn) {
        QColor under = QColor::fromHsvF(wanted.hsvHueF(), wanted.hsvSaturationF(),
                                        std::min(1.0f, wanted.valueF() * 1.4f));
        option.palette.setColor(QPalette::Window, under);
    }
    return &option;
}
}  // namespace

ProgramStyle::ProgramStyle(const QString& baseStyleName) : QProxyStyle(QStyleFactory::create(baseStyleName)) {}

QColor BoundaryColour(const QPalette& palette, const QColor& styleOwn)
{
    const QColor window = palette.color(QPalette::Window);
    if (ContrastRatio(styleOwn, window) >= kVisibleBoundary)
        return styleOwn;
    const QColor text = palette.color(QPalette::WindowText);
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor c = QColor::fromRgbF(float(window.redF() + (text.redF() - window.redF()) * t),
                                          float(window.greenF() + (text.greenF() - window.greenF()) * t),
                                          float(window.blueF() + (text.blueF() - window.blueF()) * t));
        if (ContrastRatio(c, window) >= kVisibleBoundary)
            return c;
    }
    return text;
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    // OK first, Cancel after it, as the design's boxes have them; GNOME's
    // theme would swap them.
    if (hint == SH_DialogButtonLayout)
        return QDialogButtonBox::WinLayout;
    // Their words alone: GNOME's and KDE's themes would put icons beside them.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    switch (element) {
    case PE_IndicatorRadioButton:
    case PE_FrameLineEdit:
    case PE_PanelButtonCommand:  // push buttons, and the field-size list's frame
        if (IsFusion(baseStyle())) {
            // A copy of the option as its own kind, which the base style reads.
            auto draw = [&](auto own) { QProxyStyle::drawPrimitive(element, WithVisibleBoundary(own), painter, widget); };
            if (auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option))
                draw(*frame);
            else if (auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
                draw(*button);
            else
                draw(*option);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    // A menu title chosen from the keyboard (Alt, then the arrows) is drawn
    // highlighted, as an open menu's title is: Fusion and similar styles show
    // nothing until a menu opens.
    if (element == CE_MenuBarItem && widget && widget->hasFocus() && (option->state & State_Selected)) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            QStyleOptionMenuItem chosen = *item;
            chosen.state |= State_Sunken;
            QProxyStyle::drawControl(element, &chosen, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SetProgramStyle()
{
    if (dynamic_cast<ProgramStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}

QString PlatformStyleName()
{
    QStyle* style = QApplication::style();
    if (auto* proxy = qobject_cast<QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style->name();
}

}  // namespace hirameki
