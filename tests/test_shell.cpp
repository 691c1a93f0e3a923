// The shell against its design: start, every switch, the exit question,
// closing through the frame, and each window's controls, tab order and menus.
#include "centring.h"
#include "gui_harness.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

using namespace hirameki;
using hirameki::test::Harness;

namespace {

// Clicks a push button with the mouse, or triggers a menu item.
void Activate(Form& form, const QString& control)
{
    if (auto* button = form.window()->findChild<QPushButton*>(control))
        QTest::mouseClick(button, Qt::LeftButton);
    else if (auto* item = form.window()->findChild<QAction*>(control))
        item->trigger();
    else
        QFAIL(qPrintable("no control " + control));
}

// Each window's state right after its Load.
bool HasDefaults(const Form& form)
{
    QMainWindow* w = form.window();
    auto checked = [w](const char* name) { return w->findChild<QRadioButton*>(name)->isChecked(); };
    switch (form.id()) {
    case WindowId::frmHizume:
        return checked("opt3ren") && w->findChild<QComboBox*>("cmbHorse")->currentIndex() == -1;
    case WindowId::frmKujiran: return checked("optSix");
    case WindowId::frmKazoe: return checked("opt4");
    default: return true;
    }
}

// Runs the real event loop until the program ends; false if it did not
// within a few seconds.
bool RunsToTheEnd(const std::function<void()>& action)
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    QTimer::singleShot(0, action);
    const int rc = QCoreApplication::exec();
    return rc != 99;
}

}  // namespace

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::SetUpOnce(); }

    void centredOrigin_data();
    void centredOrigin();
    void startShowsTheCentredMainMenu();
    void switching_data();
    void switching();
    void exitCancel_data();
    void exitCancel();
    void exitOk_data() { exitCancel_data(); }
    void exitOk();
    void frameCloseEnds_data();
    void frameCloseEnds();
    void controls_data();
    void controls();
    void tabOrderAndFirstFocus_data();
    void tabOrderAndFirstFocus();
    void menuBars_data();
    void menuBars();
    void ownToolItemDoesNothing_data();
    void ownToolItemDoesNothing();
    void versionWindowLeadsBackToACentredMenu();
    void realExitBox();
    void captionsFit();
    void thousandSwitchesLeaveNothingBehind();
};

void ShellTest::centredOrigin_data()
{
    QTest::addColumn<float>("screenW");
    QTest::addColumn<float>("screenH");
    QTest::addColumn<float>("windowW");
    QTest::addColumn<float>("windowH");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::newRow("even") << 12000.f << 9000.f << 3600.f << 2400.f << 4200.f << 3300.f;
    QTest::newRow("odd difference keeps the half twip") << 12000.f << 9000.f << 3571.f << 2401.f << 4214.5f << 3299.5f;
    QTest::newRow("larger than the screen goes negative") << 3000.f << 2000.f << 3600.f << 2400.f << -300.f << -200.f;
    QTest::newRow("larger and odd") << 3000.f << 2000.f << 3601.f << 2001.f << -300.5f << -0.5f;
}

void ShellTest::centredOrigin()
{
    QFETCH(float, screenW);
    QFETCH(float, screenH);
    QFETCH(float, windowW);
    QFETCH(float, windowH);
    QFETCH(float, left);
    QFETCH(float, top);
    const Origin o = CentredOrigin(screenW, screenH, windowW, windowH);
    QCOMPARE(o.left, left);
    QCOMPARE(o.top, top);
}

void ShellTest::startShowsTheCentredMainMenu()
{
    Harness h;
    h.shell->Start();
    Harness::Settle();
    Form* only = h.OnlyLoaded();
    QVERIFY(only);
    QCOMPARE(only->id(), WindowId::frmMenu);
    QCOMPARE(only->window()->windowTitle(), QString::fromUtf8("ひらめきトリオ"));
    QVERIFY(only->window()->isVisible());
    QVERIFY(test::IsCentred(only->window()));
    QCOMPARE(only->window()->focusWidget()->objectName(), QStringLiteral("btnHizume"));
    QCOMPARE(Harness::VisibleWindows(), 1);
}

void ShellTest::switching_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("target");
    const struct {
        WindowId from;
        const char* control;
        WindowId target;
    } rows[] = {
        {WindowId::frmMenu, "btnHizume", WindowId::frmHizume},
        {WindowId::frmMenu, "btnKujiran", WindowId::frmKujiran},
        {WindowId::frmMenu, "btnKazoe", WindowId::frmKazoe},
        {WindowId::frmMenu, "Men_Hizume", WindowId::frmHizume},
        {WindowId::frmMenu, "Men_Kujiran", WindowId::frmKujiran},
        {WindowId::frmMenu, "Men_Kazoe", WindowId::frmKazoe},
        {WindowId::frmMenu, "Men_Ver", WindowId::frmVer},
        {WindowId::frmHizume, "Men_Kujiran", WindowId::frmKujiran},
        {WindowId::frmHizume, "Men_Kazoe", WindowId::frmKazoe},
        {WindowId::frmKujiran, "Men_Hizume", WindowId::frmHizume},
        {WindowId::frmKujiran, "Men_Kazoe", WindowId::frmKazoe},
        {WindowId::frmKazoe, "Men_Hizume", WindowId::frmHizume},
        {WindowId::frmKazoe, "Men_Kujiran", WindowId::frmKujiran},
        {WindowId::frmVer, "cmdRtn", WindowId::frmMenu},
    };
    for (const auto& r : rows)
        QTest::addRow("%s %s", test::WindowName(r.from), r.control) << int(r.from) << r.control << int(r.target);
}

void ShellTest::switching()
{
    QFETCH(int, from);
    QFETCH(QString, control);
    QFETCH(int, target);
    Harness h;
    Form& asking = h.Open(WindowId(from));
    QPointer<QMainWindow> oldWindow = asking.window();
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

    Activate(asking, control);
    Harness::Settle();

    Form* only = h.OnlyLoaded();
    QVERIFY(only);
    QCOMPARE(int(only->id()), target);
    QVERIFY(oldWindow.isNull());  // unloaded: the window and its controls are gone
    QCOMPARE(Harness::VisibleWindows(), 1);
    QCOMPARE(lastClosed.count(), 0);
    QVERIFY(test::IsCentred(only->window()));
    QVERIFY(HasDefaults(*only));
    QVERIFY(h.asked.empty());
}

void ShellTest::exitCancel_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("control");
    QTest::newRow("frmMenu btnEnd") << int(WindowId::frmMenu) << "btnEnd";
    QTest::newRow("frmMenu Men_End") << int(WindowId::frmMenu) << "Men_End";
    QTest::newRow("frmHizume Men_End") << int(WindowId::frmHizume) << "Men_End";
    QTest::newRow("frmKujiran Men_End") << int(WindowId::frmKujiran) << "Men_End";
    QTest::newRow("frmKazoe Men_End") << int(WindowId::frmKazoe) << "Men_End";
}

void ShellTest::exitCancel()
{
    QFETCH(int, window);
    QFETCH(QString, control);
    Harness h;
    Form& form = h.Open(WindowId(window));
    // Give the tool windows something to keep.
    if (auto* cmb = form.window()->findChild<QComboBox*>("cmbHorse"))
        cmb->setCurrentIndex(3);
    if (auto* choice = form.window()->findChild<QPushButton*>("btnChoice"))
        choice->click();
    auto contents = [&form] {
        QStringList texts;
        for (auto* box : form.window()->findChildren<QLineEdit*>())
            texts << box->objectName() + "=" + box->text() + (box->isVisible() ? "" : " hidden");
        for (auto* opt : form.window()->findChildren<QRadioButton*>())
            texts << opt->objectName() + (opt->isChecked() ? " on" : " off");
        return texts;
    };
    const QStringList before = contents();
    QPointer<QMainWindow> shown = form.window();

    h.answers = {QMessageBox::Cancel};
    Activate(form, control);
    Harness::Settle();

    QCOMPARE(h.asked.size(), size_t(1));
    const test::AskedBox& box = h.asked.front();
    QCOMPARE(box.text, QString::fromUtf8("終わるのかい？"));
    QCOMPARE(box.title, QString::fromUtf8("ひらめきトリオ"));
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.defaultButton, QMessageBox::Ok);
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QCOMPARE(h.OnlyLoaded(), &form);
    QCOMPARE(form.window(), shown.data());
    QCOMPARE(contents(), before);
}

void ShellTest::exitOk()
{
    QFETCH(int, window);
    QFETCH(QString, control);
    Harness h;
    Form& form = h.Open(WindowId(window));
    h.answers = {QMessageBox::Ok};
    QSignalSpy ended(h.shell.get(), &Shell::ended);
    QVERIFY(RunsToTheEnd([&] { Activate(form, control); }));
    Harness::Settle();
    QCOMPARE(ended.count(), 1);
    QVERIFY(h.shell->LoadedForms().empty());
    QCOMPARE(Harness::VisibleWindows(), 0);
}

void ShellTest::frameCloseEnds_data()
{
    QTest::addColumn<int>("window");
    for (WindowId id : test::kAllWindows)
        QTest::newRow(test::WindowName(id)) << int(id);
}

void ShellTest::frameCloseEnds()
{
    QFETCH(int, window);
    Harness h;
    Form& form = h.Open(WindowId(window));
    QVERIFY(RunsToTheEnd([&] { form.window()->close(); }));
    Harness::Settle();
    QVERIFY(h.asked.empty());  // no question
    QVERIFY(h.shell->LoadedForms().empty());
    QCOMPARE(Harness::VisibleWindows(), 0);
}

void ShellTest::controls_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    const struct {
        WindowId window;
        const char* name;
        const char* kind;
        const char* caption;
        int l, t, w, h;
    } rows[] = {
        {WindowId::frmMenu, "btnHizume", "QPushButton", "ひづめっこ", 360, 120, 1335, 615},
        {WindowId::frmMenu, "btnKujiran", "QPushButton", "くじらん", 1920, 120, 1335, 615},
        {WindowId::frmMenu, "btnKazoe", "QPushButton", "かぞえっこ", 360, 960, 1335, 615},
        {WindowId::frmMenu, "btnEnd", "QPushButton", "終了", 1920, 960, 1335, 615},
        {WindowId::frmHizume, "Label1", "QLabel", "何頭立て？", 360, 240, 1215, 255},
        {WindowId::frmHizume, "cmbHorse", "QComboBox", "", 1680, 195, 735, 300},
        {WindowId::frmHizume, "Label2", "QLabel", "種類は？", 360, 645, 1095, 255},
        {WindowId::frmHizume, "opt3ren", "QRadioButton", "三連単", 1320, 600, 975, 255},
        {WindowId::frmHizume, "optUmatan", "QRadioButton", "馬単", 2400, 600, 975, 255},
        {WindowId::frmHizume, "txt1", "QLineEdit", "", 360, 960, 375, 270},
        {WindowId::frmHizume, "lblHifun1", "QLabel", "―", 960, 1035, 375, 255},
        {WindowId::frmHizume, "txt2", "QLineEdit", "", 1320, 960, 375, 270},
        {WindowId::frmHizume, "lblHifun2", "QLabel", "―", 1920, 1035, 375, 255},
        {WindowId::frmHizume, "txt3", "QLineEdit", "", 2280, 960, 375, 270},
        {WindowId::frmHizume, "btnChoice", "QPushButton", "選択！", 2760, 1200, 735, 495},
        {WindowId::frmKujiran, "lstSortTmp", "QListWidget", "", 360, 1200, 855, 420},
        {WindowId::frmKujiran, "optMini", "QRadioButton", "ミニロト", 1920, 240, 975, 255},
        {WindowId::frmKujiran, "optSix", "QRadioButton", "ロト6", 840, 240, 975, 255},
        {WindowId::frmKujiran, "btnChoice", "QPushButton", "選択！", 2760, 1200, 735, 495},
        {WindowId::frmKujiran, "txt6", "QLineEdit", "", 2760, 600, 375, 270},
        {WindowId::frmKujiran, "txt5", "QLineEdit", "", 2280, 600, 375, 270},
        {WindowId::frmKujiran, "txt4", "QLineEdit", "", 1800, 600, 375, 270},
        {WindowId::frmKujiran, "txt3", "QLineEdit", "", 1320, 600, 375, 270},
        {WindowId::frmKujiran, "txt2", "QLineEdit", "", 840, 600, 375, 270},
        {WindowId::frmKujiran, "txt1", "QLineEdit", "", 360, 600, 375, 270},
        {WindowId::frmKujiran, "lblType", "QLabel", "種類：", 240, 240, 495, 255},
        {WindowId::frmKazoe, "txt1", "QLineEdit", "", 840, 600, 375, 270},
        {WindowId::frmKazoe, "txt2", "QLineEdit", "", 1320, 600, 375, 270},
        {WindowId::frmKazoe, "txt3", "QLineEdit", "", 1800, 600, 375, 270},
        {WindowId::frmKazoe, "txt4", "QLineEdit", "", 2280, 600, 375, 270},
        {WindowId::frmKazoe, "btnChoice", "QPushButton", "選択！", 2760, 1200, 735, 495},
        {WindowId::frmKazoe, "opt4", "QRadioButton", "ﾅﾝﾊﾞｰｽﾞ4", 840, 240, 1095, 255},
        {WindowId::frmKazoe, "opt3", "QRadioButton", "ﾅﾝﾊﾞｰｽﾞ3", 2040, 240, 1335, 255},
        {WindowId::frmKazoe, "lblType", "QLabel", "種類：", 240, 240, 495, 255},
        {WindowId::frmVer, "Label1", "QLabel",
         "ひらめきトリオ　                                          for Windows", 240, 240, 3135, 495},
        {WindowId::frmVer, "Label2", "QLabel", "Ver 0.0.1", 240, 720, 1455, 375},
        {WindowId::frmVer, "Label3", "QLabel", "Presented by kumogiri", 240, 1200, 1935, 375},
        {WindowId::frmVer, "cmdRtn", "QPushButton", "ふ～ん", 2760, 1440, 735, 495},
    };
    for (const auto& r : rows)
        QTest::addRow("%s %s", test::WindowName(r.window), r.name)
            << int(r.window) << r.name << r.kind << QString::fromUtf8(r.caption) << QRect(r.l, r.t, r.w, r.h);
}

void ShellTest::controls()
{
    QFETCH(int, window);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    Harness h;
    Form& form = h.Open(WindowId(window));
    const bool tall = form.id() == WindowId::frmVer;
    QCOMPARE(form.window()->centralWidget()->size(),
             QSize(TwipsToPixels(3570), TwipsToPixels(tall ? 2055 : 1770)));
    auto* w = form.window()->centralWidget()->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(QString(w->metaObject()->className()), kind);
    QCOMPARE(w->geometry(), test::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        text = button->text();
    QCOMPARE(text, caption);
    QVERIFY2(!text.contains('&'), "no access-key marks");
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->alignment(), Qt::AlignCenter);
        QVERIFY(!box->accessibleName().isEmpty());
    }
    if (auto* button = qobject_cast<QPushButton*>(w))
        QVERIFY(!button->isDefault() && !button->autoDefault());
}

void ShellTest::tabOrderAndFirstFocus_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("frmMenu") << int(WindowId::frmMenu)
                             << QStringList{"btnHizume", "btnKujiran", "btnKazoe", "btnEnd"};
    QTest::newRow("frmHizume") << int(WindowId::frmHizume)
                               << QStringList{"cmbHorse", "opt3ren", "optUmatan", "txt1", "txt2", "txt3", "btnChoice"};
    QTest::newRow("frmKujiran") << int(WindowId::frmKujiran)
                                << QStringList{"optSix", "optMini", "btnChoice", "txt1", "txt2", "txt3", "txt4",
                                               "txt5", "txt6"};
    QTest::newRow("frmKazoe") << int(WindowId::frmKazoe)
                              << QStringList{"opt3", "opt4", "btnChoice", "txt4", "txt3", "txt2", "txt1"};
    QTest::newRow("frmVer") << int(WindowId::frmVer) << QStringList{"cmdRtn"};
}

void ShellTest::tabOrderAndFirstFocus()
{
    QFETCH(int, window);
    QFETCH(QStringList, order);
    Harness h;
    Form& form = h.Open(WindowId(window));
    QWidget* client = form.window()->centralWidget();
    QCOMPARE(form.window()->focusWidget()->objectName(), order.front());

    // Follow the focus chain once round from the first control.
    QStringList seen;
    auto* first = client->findChild<QWidget*>(order.front());
    QWidget* w = first;
    do {
        // An option group is one Tab stop in Qt (arrows move within it), so
        // the unfocused option drops TabFocus; the chain keeps both in order.
        if (client->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus && !seen.contains(w->objectName()))
            seen << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first);
    QCOMPARE(seen.join(" "), order.join(" "));
}

void ShellTest::menuBars_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("disabled");
    QTest::newRow("frmMenu") << int(WindowId::frmMenu) << "";
    QTest::newRow("frmHizume") << int(WindowId::frmHizume) << "Men_Hizume";
    QTest::newRow("frmKujiran") << int(WindowId::frmKujiran) << "Men_Kujiran";
    QTest::newRow("frmKazoe") << int(WindowId::frmKazoe) << "Men_Kazoe";
}

void ShellTest::menuBars()
{
    QFETCH(int, window);
    QFETCH(QString, disabled);
    Harness h;
    Form& form = h.Open(WindowId(window));
    auto* bar = qobject_cast<QMenuBar*>(form.window()->menuWidget());
    QVERIFY(bar);
    const auto menus = bar->actions();
    QCOMPARE(menus.size(), window == int(WindowId::frmMenu) ? 2 : 1);
    QCOMPARE(menus[0]->text(), QString::fromUtf8("メニュー"));
    QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("Men_Men"));

    const QStringList names{"Men_Hizume", "Men_Kujiran", "Men_Kazoe", "Men_End"};
    const QStringList captions{QString::fromUtf8("ひづめっこ"), QString::fromUtf8("くじらん"),
                               QString::fromUtf8("かぞえっこ"), QString::fromUtf8("終了")};
    const auto items = menus[0]->menu()->actions();
    QCOMPARE(items.size(), 4);  // no separators
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(items[i]->objectName(), names[i]);
        QCOMPARE(items[i]->text(), captions[i]);
        QCOMPARE(items[i]->isEnabled(), names[i] != disabled);
        QVERIFY(items[i]->shortcut().isEmpty() && !items[i]->isCheckable());
    }
    if (window == int(WindowId::frmMenu)) {
        QCOMPARE(menus[1]->text(), QString::fromUtf8("ヘルプ"));
        QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("Men_Help"));
        const auto help = menus[1]->menu()->actions();
        QCOMPARE(help.size(), 1);
        QCOMPARE(help[0]->objectName(), QStringLiteral("Men_Ver"));
        QCOMPARE(help[0]->text(), QString::fromUtf8("バージョン情報"));
    }
}

void ShellTest::ownToolItemDoesNothing_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("item");
    QTest::newRow("frmHizume") << int(WindowId::frmHizume) << "Men_Hizume";
    QTest::newRow("frmKujiran") << int(WindowId::frmKujiran) << "Men_Kujiran";
    QTest::newRow("frmKazoe") << int(WindowId::frmKazoe) << "Men_Kazoe";
}

void ShellTest::ownToolItemDoesNothing()
{
    QFETCH(int, window);
    QFETCH(QString, item);
    Harness h;
    Form& form = h.Open(WindowId(window));
    QPointer<QMainWindow> shown = form.window();
    auto* own = form.window()->findChild<QAction*>(item);
    QVERIFY(!own->isEnabled());
    own->trigger();
    Harness::Settle();
    QCOMPARE(h.OnlyLoaded(), &form);
    QCOMPARE(form.window(), shown.data());
    QVERIFY(h.asked.empty());
}

void ShellTest::versionWindowLeadsBackToACentredMenu()
{
    Harness h;
    h.shell->Start();
    Harness::Settle();
    Activate(*h.OnlyLoaded(), "Men_Ver");
    Harness::Settle();
    Form* ver = h.OnlyLoaded();
    QVERIFY(ver && ver->id() == WindowId::frmVer);
    QVERIFY(ver->window()->menuWidget() == nullptr);  // no menu bar
    QCOMPARE(ver->window()->windowTitle(), QString::fromUtf8("バージョン情報"));
    QVERIFY(test::IsCentred(ver->window()));
    QCOMPARE(ver->window()->focusWidget()->objectName(), QStringLiteral("cmdRtn"));

    Activate(*ver, "cmdRtn");
    Harness::Settle();
    Form* menu = h.OnlyLoaded();
    QVERIFY(menu && menu->id() == WindowId::frmMenu);
    QVERIFY(!ver->isLoaded());
    QVERIFY(test::IsCentred(menu->window()));
    QCOMPARE(menu->window()->focusWidget()->objectName(), QStringLiteral("btnHizume"));
}

void ShellTest::realExitBox()
{
    // The box itself, as the program shows it, answered with the keyboard.
    auto box = MessageBoxes::Build(nullptr, QString::fromUtf8("終わるのかい？"), QMessageBox::Question,
                                   QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    QCOMPARE(box->windowTitle(), QString::fromUtf8("ひらめきトリオ"));
    QCOMPARE(box->text(), QString::fromUtf8("終わるのかい？"));
    QCOMPARE(box->icon(), QMessageBox::Question);
    QCOMPARE(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    // Qt's Japanese texts are installed by the set-up.
    QCOMPARE(box->button(QMessageBox::Cancel)->text(), QString::fromUtf8("キャンセル"));

    for (const auto& [key, expected] : {std::pair{Qt::Key_Return, QMessageBox::Ok},
                                        std::pair{Qt::Key_Escape, QMessageBox::Cancel}}) {
        box = MessageBoxes::Build(nullptr, QString::fromUtf8("終わるのかい？"), QMessageBox::Question,
                                  QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
        box->open();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QVERIFY(QApplication::activeModalWidget() == box.get());
        QTest::keyClick(box.get(), key);
        QTRY_VERIFY(!box->isVisible());
        QCOMPARE(box->standardButton(box->clickedButton()), expected);
    }
}

void ShellTest::captionsFit()
{
    // Every caption fits its box in the application font.
    Harness h;
    for (WindowId id : test::kAllWindows) {
        Form& form = h.Open(id);
        for (QWidget* w : form.window()->centralWidget()->findChildren<QWidget*>()) {
            const QFontMetrics fm(w->font());
            int needed = 0;
            if (auto* label = qobject_cast<QLabel*>(w)) {
                if (w->objectName() == "Label1" && id == WindowId::frmVer)
                    continue;  // two lines; its own test
                needed = fm.horizontalAdvance(label->text());
            } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
                needed = fm.horizontalAdvance(radio->text())
                         + w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w)
                         + w->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
            } else if (auto* button = qobject_cast<QPushButton*>(w)) {
                needed = fm.horizontalAdvance(button->text())
                         + 2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
            } else {
                continue;
            }
            QVERIFY2(needed <= w->width(),
                     qPrintable(QString("%1 %2 needs %3 px of %4").arg(test::WindowName(id), w->objectName()).arg(needed).arg(w->width())));
            QVERIFY2(fm.height() <= w->height(), qPrintable(w->objectName()));
        }
        form.Unload();
        Harness::Settle();
    }
}

void ShellTest::thousandSwitchesLeaveNothingBehind()
{
    // Every unloaded window is destroyed: the number of Qt's top-level
    // widgets stays where it was early in the tool ring.
    Harness h;
    h.shell->Start();
    Harness::Settle();
    const WindowId tour[] = {WindowId::frmVer, WindowId::frmMenu, WindowId::frmHizume, WindowId::frmKujiran,
                             WindowId::frmKazoe};
    qsizetype afterFirstRound = 0;
    for (int i = 0; i < 1000; ++i) {
        Form& from = *h.OnlyLoaded();
        // Menu and version window alternate for a while, then the tool ring.
        const WindowId target = i < 500 ? tour[i % 2] : tour[2 + i % 3];
        h.shell->SwitchWindow(from, target == from.id() ? tour[2 + (i + 1) % 3] : target);
        Harness::Settle();
        QVERIFY(h.OnlyLoaded());
        if (i == 510)  // a tool window, whose menu is a top-level popup too
            afterFirstRound = QApplication::topLevelWidgets().size();
    }
    QCOMPARE(QApplication::topLevelWidgets().size(), afterFirstRound);
    QCOMPARE(Harness::VisibleWindows(), 1);
}

QTEST_MAIN(ShellTest)
#include "test_shell.moc"
