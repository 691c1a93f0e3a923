// Every text of the five windows and both message boxes can be read under a
// light, a dark and a high-contrast palette: measured on the rendered pixels,
// the ink of each text against its own background reaches 4.5 : 1, and every
// boundary a user needs to find a control by (an option's ring, a box's
// frame, a button's border) reaches 3 : 1 against the window. Painting a
// window again keeps no new pixmaps.
#include "contrast.h"
#include "gui_harness.h"
#include "palettes.h"
#include "style.h"

// For QPixmapCache::totalUsed().
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>

#include <memory>

#include <map>

using namespace hirameki;
using namespace Qt::StringLiterals;
using hirameki::test::Harness;

namespace {

// The ink of a text against its background in one rectangle of a rendering:
// the background is the commonest colour there, the ink the colour that
// stands out most from it.
double InkContrast(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (const auto& [colour, n] : counts)
        if (n > most) {
            most = n;
            background = colour;
        }
    double best = 1.0;
    for (const auto& [colour, n] : counts)
        best = std::max(best, ContrastRatio(QColor(colour), QColor(background)));
    return best;
}

// Where each text of a widget stands, within the widget.
std::vector<std::pair<QString, QRect>> TextAreas(QWidget* w)
{
    QStyle* style = w->style();
    std::vector<std::pair<QString, QRect>> areas;
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty() && label->isVisible())
        areas.emplace_back(label->text(), label->contentsRect());
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        areas.emplace_back(radio->text(), style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio));
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        areas.emplace_back(button->text(), style->subElementRect(QStyle::SE_PushButtonContents, &option, button));
    }
    if (auto* box = qobject_cast<QLineEdit*>(w); box && !box->text().isEmpty() && box->isVisible())
        areas.emplace_back(box->text(), box->rect().adjusted(2, 2, -2, -2));
    if (auto* cmb = qobject_cast<QComboBox*>(w); cmb && cmb->currentIndex() >= 0) {
        QStyleOptionComboBox option;
        option.initFrom(cmb);
        option.frame = true;
        areas.emplace_back(cmb->currentText(),
                           style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, cmb));
    }
    if (auto* bar = qobject_cast<QMenuBar*>(w))
        for (QAction* a : bar->actions())
            areas.emplace_back(a->text(), bar->actionGeometry(a));
    return areas;
}

// How well the boundary of a control stands out from the window around it,
// on each of its four sides: the best contrast to the window colour among
// the two outermost pixels across the middle of that side. For an option,
// the sides of its ring; for a box or a button, of its frame. Measured in
// the whole window's rendering, where the control stands as shown: at a
// scale such as 1.25 its place there may fall between device pixels.
std::vector<std::pair<QString, double>> BoundaryContrasts(QWidget* w)
{
    QRect area = w->rect();
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        area = w->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
    }
    QWidget* top = w->window();
    const QImage image = top->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    area.translate(w->mapTo(top, QPoint(0, 0)));
    const QRect r(area.topLeft() * scale, area.size() * scale);
    const QColor window = w->palette().color(QPalette::Window);
    const int band = std::max(2, int(2 * scale));
    auto best = [&](QPoint from, QPoint step) {
        double most = 1.0;
        for (int i = 0; i < band; ++i) {
            const QPoint p = from + step * i;
            if (image.rect().contains(p))
                most = std::max(most, ContrastRatio(image.pixelColor(p), window));
        }
        return most;
    };
    const QPoint mid = r.center();
    return {{u"top"_s, best({mid.x(), r.top()}, {0, 1})},
            {u"bottom"_s, best({mid.x(), r.bottom()}, {0, -1})},
            {u"left"_s, best({r.left(), mid.y()}, {1, 0})},
            {u"right"_s, best({r.right(), mid.y()}, {-1, 0})}};
}

}  // namespace

class ThemesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::SetUpOnce(); }
    void cleanupTestCase();
    void chosenStyleGivesItsColours();
    void everyTextIsReadable_data();
    void everyTextIsReadable();
    void everyBoundaryIsVisible_data() { everyTextIsReadable_data(); }
    void everyBoundaryIsVisible();
    void repaintsKeepNoNewPixmaps_data();
    void repaintsKeepNoNewPixmaps();

private:
    // The lowest contrast met under each palette, and where: of texts, and
    // of boundaries.
    std::map<QString, std::pair<double, QString>> lowest_, lowestBoundary_;
};

// A style the user chose (QT_STYLE_OVERRIDE) gives its colours, and the
// program draws them on Fusion, whose boundaries it can make visible; the
// rows above measure them under that style's own palette.
void ThemesTest::chosenStyleGivesItsColours()
{
    const QString chosen = qEnvironmentVariable("QT_STYLE_OVERRIDE");
    if (chosen.isEmpty())
        QSKIP("no style chosen");
    std::unique_ptr<QStyle> own(QStyleFactory::create(chosen));
    QVERIFY(own);
    const QString expected = chosen.compare(u"windowsvista"_s, Qt::CaseInsensitive) == 0 ? u"windowsvista"_s : u"fusion"_s;
    QCOMPARE(PlatformStyleName().toLower(), expected);
    QPalette made = own->standardPalette();
    own->polish(made);
    for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Button})
        QCOMPARE(QApplication::palette().color(role), made.color(role));
}

void ThemesTest::everyTextIsReadable_data()
{
    QTest::addColumn<QString>("paletteName");
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<int>("window");  // a window of kAllWindows, or -1 and -2 for the two message boxes
    const std::pair<const char*, QPalette> palettes[] = {
        {"light", test::LightPalette()},
        {"dark", test::DarkPalette()},
        {"high contrast", test::HighContrastPalette()},
        {"the style's own", QApplication::palette()}};
    for (const auto& [name, palette] : palettes) {
        for (WindowId id : test::kAllWindows)
            QTest::addRow("%s %s", name, test::WindowName(id)) << QString::fromLatin1(name) << palette << test::WindowIndex(id);
        QTest::addRow("%s exit question", name) << QString::fromLatin1(name) << palette << -1;
        QTest::addRow("%s field size message", name) << QString::fromLatin1(name) << palette << -2;
    }
}

// Shows the window or box of a row under its palette, with a field size and
// a pick on it, and lists its widgets.
struct Shown {
    Harness h;
    std::unique_ptr<QMessageBox> box;
    std::vector<QWidget*> widgets;
};

static bool ShowRow(Shown& shown, const QPalette& palette, int window)
{
    QApplication::setPalette(palette);
    Harness& h = shown.h;
    std::vector<QWidget*>& widgets = shown.widgets;
    std::unique_ptr<QMessageBox>& box = shown.box;
    if (window < 0) {
        box = window == -1 ? MessageBoxes::Build(nullptr, u"終わるのかい？"_s, QMessageBox::Question,
                                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
                           : MessageBoxes::Build(nullptr, u"頭数選択しぃやｺﾞﾙｧ!"_s, QMessageBox::Critical,
                                                 QMessageBox::Ok, QMessageBox::Ok);
        box->show();
        if (!QTest::qWaitForWindowExposed(box.get()))
            return false;
        for (QWidget* w : box->findChildren<QWidget*>())
            widgets.push_back(w);
    } else {
        Form& form = h.Open(test::kAllWindows.at(window));
        test::FillIn(form, 13);
        widgets.push_back(form.window()->menuWidget());
        for (QWidget* w : form.window()->centralWidget()->findChildren<QWidget*>())
            widgets.push_back(w);
    }
    return true;
}

using Lowest = std::map<QString, std::pair<double, QString>>;

// Keeps the lowest contrast met under a palette, and where, for the record.
static void RecordLowest(Lowest& lowest, const QString& palette, double ratio, const QString& where)
{
    auto& [least, leastWhere] = lowest.try_emplace(palette, 21.0, QString()).first->second;
    if (ratio < least) {
        least = ratio;
        leastWhere = where;
    }
}

// Windows' own style draws Windows' themed buttons and menus whatever the
// palette: there a dark or high-contrast look comes from Windows itself.
static bool FollowsWindowsTheme(const QPalette& palette)
{
    return PlatformStyleName() == u"windowsvista"_s && palette.color(QPalette::Window).lightness() < 128;
}

void ThemesTest::everyTextIsReadable()
{
    QFETCH(QString, paletteName);
    QFETCH(QPalette, palette);
    QFETCH(int, window);
    if (FollowsWindowsTheme(palette))
        QSKIP("the Windows style follows Windows' theme, not a palette");
    Shown shown;
    QVERIFY(ShowRow(shown, palette, window));
    Harness& h = shown.h;
    int measured = 0;
    for (QWidget* w : shown.widgets) {
        if (!w || !w->isVisible())
            continue;
        const QImage image = w->grab().toImage();
        const qreal scale = image.devicePixelRatio();
        for (const auto& [text, area] : TextAreas(w)) {
            const QRect device(area.topLeft() * scale, area.size() * scale);
            const double ratio = InkContrast(image, device);
            ++measured;
            const QString where = QString::fromLatin1(QTest::currentDataTag()) + u" "_s + w->objectName() + u" "_s + text;
            RecordLowest(lowest_, paletteName, ratio, where);
            QVERIFY2(ratio >= 4.5, qPrintable(u"%1: %2 : 1"_s.arg(where).arg(ratio, 0, 'f', 2)));
        }
    }
    QVERIFY(measured > 0);
    // On a light theme the version window's labels stay black, as designed.
    if (window == test::WindowIndex(WindowId::frmVer) && QColor(palette.color(QPalette::Window)).lightness() > 128)
        for (const QString& name : {u"Label1"_s, u"Label2"_s, u"Label3"_s})
            QCOMPARE(test::Find<QLabel>(*h.OnlyLoaded(), name)->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void ThemesTest::everyBoundaryIsVisible()
{
    QFETCH(QString, paletteName);
    QFETCH(QPalette, palette);
    QFETCH(int, window);
    // Windows' own style draws Windows' own controls, with the boundaries
    // that Windows' theme (and its contrast themes) give them.
    if (PlatformStyleName() == u"windowsvista"_s)
        QSKIP("the Windows style draws Windows' own control boundaries");
    Shown shown;
    QVERIFY(ShowRow(shown, palette, window));
    int measured = 0;
    for (QWidget* w : shown.widgets) {
        if (!w || !w->isVisible()
            || !(qobject_cast<QRadioButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w)
                 || qobject_cast<QComboBox*>(w)))
            continue;
        for (const auto& [side, ratio] : BoundaryContrasts(w)) {
            ++measured;
            const QString where = u"%1 %2 (%3) %4"_s.arg(QString::fromLatin1(QTest::currentDataTag()), w->objectName(),
                                                        QString::fromLatin1(w->metaObject()->className()), side);
            RecordLowest(lowestBoundary_, paletteName, ratio, where);
            QVERIFY2(ratio >= 3.0, qPrintable(u"%1: %2 : 1"_s.arg(where).arg(ratio, 0, 'f', 2)));
        }
    }
    QVERIFY(measured > 0);
}

void ThemesTest::repaintsKeepNoNewPixmaps_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<int>("window");
    const std::pair<const char*, QPalette> palettes[] = {{"light", test::LightPalette()},
                                                         {"dark", test::DarkPalette()}};
    for (const auto& [name, palette] : palettes)
        for (WindowId id : test::kToolWindows)
            QTest::addRow("%s %s", name, test::WindowName(id)) << palette << test::WindowIndex(id);
}

// The style keeps pixmaps of buttons and frames, keyed on the palette they
// were drawn in: a window painted again under the same palette finds them
// all, and adds none. The cache tells its size only in whole MiB, and every
// pixmap in it counts at least 1 KiB: over 1,100 paints, one new pixmap a
// paint shows.
void ThemesTest::repaintsKeepNoNewPixmaps()
{
    QFETCH(QPalette, palette);
    QFETCH(int, window);
    Shown shown;
    QVERIFY(ShowRow(shown, palette, window));
    QWidget* top = shown.h.OnlyLoaded()->window();
    QPixmapCache::clear();
    QPixmap canvas(top->size() * top->devicePixelRatio());
    canvas.setDevicePixelRatio(top->devicePixelRatio());
    top->render(&canvas);
    const int kept = QPixmapCache::totalUsed();
    QVERIFY(kept > 0);  // the style keeps pixmaps at all, or this proves nothing
    for (int paint = 1; paint <= 1100; ++paint)
        top->render(&canvas);
    QCOMPARE(QPixmapCache::totalUsed(), kept);
}

void ThemesTest::cleanupTestCase()
{
    for (const auto& [palette, least] : lowest_)
        qInfo("%s: lowest contrast %.2f : 1 (%s)", qPrintable(palette), least.first, qPrintable(least.second));
    for (const auto& [palette, least] : lowestBoundary_)
        qInfo("%s: lowest boundary contrast %.2f : 1 (%s)", qPrintable(palette), least.first, qPrintable(least.second));
}

HIRAMEKI_TEST_MAIN(ThemesTest)
#include "test_themes.moc"
