// The program's look on top of the platform's style: what the design fixes is
// drawn the same whatever the desktop's theme says.
#pragma once

#include <QCache>
#include <QColor>
#include <QPalette>
#include <QProxyStyle>

#include <optional>

namespace hirameki {

class ProgramStyle final : public QProxyStyle {
public:
    // On a fresh instance of the style of that name (the platform's own),
    // with that style's own colours, or the palette given.
    explicit ProgramStyle(const QString& baseStyleName, std::optional<QPalette> ownPalette = std::nullopt);

    using QProxyStyle::polish;
    void polish(QPalette& palette) override;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
    // The palette a control's boundary is drawn from, for a widget's palette:
    // the same palette, and the same cache key, for every paint until that
    // palette changes.
    QPalette BoundaryPalette(const QPalette& palette) const;

    // By the widget palette's cache key; the few palettes in use at a time.
    mutable QCache<qint64, QPalette> boundaryPalettes_{64};
    std::optional<QPalette> ownPalette_;
};

// Fusion (Windows' own style there), under the program's own boundaries and
// button order, whatever the desktop's theme sets. A style the user chose
// (QT_STYLE_OVERRIDE, -style) gives its colours, but the program draws on
// Fusion: other styles (Adwaita's among them) draw an option's ring and a
// box's frame in colours of their own, barely to be told from the window.
void SetProgramStyle();

// The name of the platform style beneath the program's own ("fusion", "windowsvista").
QString PlatformStyleName();

// The colour of a control's boundary (an option's ring, a box's frame, a
// button's border) on that palette: the style's own where a user can see it
// against the window, else the nearest step towards the text colour that can.
QColor BoundaryColour(const QPalette& palette, const QColor& styleOwn);

}  // namespace hirameki
