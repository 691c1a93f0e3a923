#include "style.h"

#include "contrast.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace hirameki {

namespace {
// What a boundary a user needs to see wants against its background (WCAG 2,
// non-text contrast), with room for the anti-aliased edge of a ring.
constexpr double kVisibleBoundary = 4.0;

// The name of the style beneath the program's own, and beneath any other
// proxy ("fusion", "windowsvista").
QString BaseStyleName(const QStyle* style)
{
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style->name();
}

// Fusion draws rings and frames one step darker than the window; on a dark
// or high-contrast window that is no boundary at all. It derives the step
// from the window colour alone, so a palette whose window colour lies that
// step above the boundary colour makes it draw exactly that colour, and
// nothing else of these controls reads the window colour.
// A focused or default control's boundary is Fusion's step darker than the
// highlight, which Fusion pales to a fixed lightness where that step is still
// bright: a bright highlight on a light window (Adwaita's blue) gives a pale
// boundary, a deep one on a dark window none at all. The highlight is paled
// towards white on a dark window, or deepened towards black on a light one,
// until that boundary can be seen.
QColor FusionFocusBoundary(const QColor& highlight)
{
    QColor outline = highlight.darker(125);
    if (outline.value() > 160)
        outline.setHsl(outline.hue(), outline.saturation(), 160);
    return outline;
}

QColor VisibleHighlight(const QColor& highlight, const QColor& window)
{
    if (ContrastRatio(FusionFocusBoundary(highlight), window) >= kVisibleBoundary)
        return highlight;
    const bool darkWindow = window.lightnessF() < 0.5f;
    for (int step = 1; step <= 20; ++step) {
        const float t = static_cast<float>(step) / 20.0f;
        const QColor c = darkWindow ? QColor::fromHsvF(highlight.hsvHueF(), highlight.hsvSaturationF() * (1 - t),
                                                       highlight.valueF() + (1 - highlight.valueF()) * t)
                                    : QColor::fromHsvF(highlight.hsvHueF(), highlight.hsvSaturationF(),
                                                       highlight.valueF() * (1 - t));
        if (ContrastRatio(FusionFocusBoundary(c), window) >= kVisibleBoundary)
            return c;
    }
    return darkWindow ? QColor(Qt::white) : QColor(Qt::black);
}

QPalette WithVisibleBoundary(const QPalette& palette)
{
    QPalette own = palette;  // shares the colours, and their cache key, until one is set
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        own.setCurrentColorGroup(group);
        const QColor highlight = own.color(QPalette::Highlight);
        const QColor visibleHighlight = VisibleHighlight(highlight, own.color(QPalette::Window));
        if (visibleHighlight != highlight)
            own.setColor(group, QPalette::Highlight, visibleHighlight);
        const QColor fusionOwn = own.color(QPalette::Window).darker(140);
        const QColor wanted = BoundaryColour(own, fusionOwn);
        if (wanted != fusionOwn)
            own.setColor(group, QPalette::Window,
                         QColor::fromHsvF(wanted.hsvHueF(), wanted.hsvSaturationF(),
                                          std::min(1.0f, wanted.valueF() * 1.4f)));
    }
    own.setCurrentColorGroup(palette.currentColorGroup());
    return own;
}

// The most of one device pixel that a line of that width, centred there,
// covers: a line that covers no pixel whole is anti-aliased into paler ones.
qreal WholestPixel(qreal centre, qreal width)
{
    const qreal from = centre - width / 2, to = centre + width / 2;
    qreal most = 0;
    for (qreal k = std::floor(from); k < to; ++k)
        most = std::max(most, std::min(to, k + 1) - std::max(from, k));
    return most;
}

// How far to move a boundary drawn in a one-pixel pen along `lines` (the
// rectangle its pen's middle runs along), in logical pixels, so that each of
// its four sides covers a row or column of device pixels whole if it can: at
// a scale such as 1.25 the pen would otherwise straddle two rows and be
// anti-aliased into two pale ones. The least move that does it, at most half
// a device pixel.
QPointF OntoDevicePixels(const QRectF& lines, const QTransform& toDevice)
{
    if (toDevice.type() > QTransform::TxScale)
        return {};
    const QPointF low = toDevice.map(lines.topLeft()), high = toDevice.map(lines.bottomRight());
    auto along = [](qreal from, qreal to, qreal scale) {
        constexpr int kSteps = 16;  // tries per half pixel
        qreal best = 0, bestCover = -1;
        for (int i = 0; i <= 2 * kSteps; ++i) {
            const int step = (i + 1) / 2 * (i % 2 ? 1 : -1);  // 0, 1, -1, 2, -2, …: the least move first
            const qreal move = step / (2.0 * kSteps);
            const qreal cover = std::min(WholestPixel(from + move, scale), WholestPixel(to + move, scale));
            if (cover > bestCover + 1e-9) {
                best = move;
                bestCover = cover;
            }
        }
        return scale > 0 ? best / scale : 0.0;
    };
    return {along(low.x(), high.x(), toDevice.m11()), along(low.y(), high.y(), toDevice.m22())};
}

// Where Fusion's one-pixel boundary of a primitive runs, or nothing: an
// option's ring is a circle about the indicator's integer centre moved by
// (1, 1), reaching to one pixel inside the indicator; a box's frame runs
// half a pixel inside its rectangle.
QRectF FusionBoundaryLines(QStyle::PrimitiveElement element, const QRect& rect)
{
    switch (element) {
    case QStyle::PE_IndicatorRadioButton: {
        const QPointF centre = rect.center() + QPoint(1, 1);
        const qreal radius = (rect.width() + (rect.width() + 1) % 2) / 2.0 - 1;
        return {centre - QPointF(radius, radius), centre + QPointF(radius, radius)};
    }
    case QStyle::PE_FrameLineEdit:
        return QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    default:
        return {};
    }
}
}  // namespace

ProgramStyle::ProgramStyle(const QString& baseStyleName, std::optional<QPalette> ownPalette)
    : QProxyStyle(QStyleFactory::create(baseStyleName)), ownPalette_(std::move(ownPalette))
{
}

void ProgramStyle::polish(QPalette& palette)
{
    if (ownPalette_)
        palette = *ownPalette_;
    else
        QProxyStyle::polish(palette);
}

QPalette ProgramStyle::BoundaryPalette(const QPalette& palette) const
{
    // Fusion keys the pixmaps it keeps of buttons and frames on the
    // palette's cache key: a palette derived afresh for every paint would
    // add pixmaps on every paint. Copies of a palette share its key, and a
    // changed palette has a new one.
    const qint64 key = palette.cacheKey();
    QPalette derived;
    if (const QPalette* known = boundaryPalettes_.object(key)) {
        derived = *known;
    } else {
        derived = WithVisibleBoundary(palette);
        boundaryPalettes_.insert(key, new QPalette(derived));
    }
    derived.setCurrentColorGroup(palette.currentColorGroup());
    return derived;
}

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
        if (BaseStyleName(this).compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {
            // A copy of the option as its own kind, which the base style
            // reads, with the palette derived once for the widget's palette.
            auto draw = [&](auto own) {
                own.palette = BoundaryPalette(own.palette);
                const QRectF lines = FusionBoundaryLines(element, own.rect);
                if (lines.isNull()) {
                    QProxyStyle::drawPrimitive(element, &own, painter, widget);
                    return;
                }
                painter->save();
                painter->translate(OntoDevicePixels(lines, painter->deviceTransform()));
                QProxyStyle::drawPrimitive(element, &own, painter, widget);
                painter->restore();
            };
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
    const QStyle* chosen = QApplication::style();
    const QString name = chosen->name();
    if (name.compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        QApplication::setStyle(new ProgramStyle(name));
    else
        // The palette as the chosen style made it.
        QApplication::setStyle(new ProgramStyle(QStringLiteral("fusion"), QApplication::palette()));
}

QString PlatformStyleName()
{
    return BaseStyleName(QApplication::style());
}

}  // namespace hirameki
