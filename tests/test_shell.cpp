// The shell against its design: start, every switch, the exit question,
// closing through the frame, and each window's controls, tab order and menus.
#include "application.h"
#include "centring.h"
#include "contrast.h"
#include "fixed_draws.h"
#include "frmhizume.h"
#include "gui_harness.h"
#include "platform.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QLibraryInfo>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#ifdef Q_OS_WIN
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

using namespace hirameki;
using namespace Qt::StringLiterals;
using hirameki::test::CountingDraws;
using hirameki::test::Harness;

namespace {

using test::AnsweredOnScreen;
using test::ClickAndAnswerOnScreen;

// Clicks a push button with the mouse, or triggers a menu item; false when
// the control of that name is neither.
[[nodiscard]] bool Activate(Form& form, const QString& control)
{
    auto* found = test::Find<QObject>(form, control);
    if (auto* button = qobject_cast<QPushButton*>(found))
        QTest::mouseClick(button, Qt::LeftButton);
    else if (auto* item = qobject_cast<QAction*>(found))
        item->trigger();
    else
        return false;
    return true;
}


// Each window's state right after its Load.
bool HasDefaults(const Form& form)
{
    const test::ToolFacts* tool = test::FactsOf(form.id());
    if (!tool)
        return true;
    if (form.id() == WindowId::frmHizume && test::Find<QComboBox>(form, u"cmbHorse"_s)->currentIndex() != -1)
        return false;
    return test::Find<QRadioButton>(form, tool->Default().name)->isChecked();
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

// Stands in for ひづめっこ and notes, in its Load, how the asking window is.
class LoadProbe final : public Form {
public:
    LoadProbe(Shell& shell, std::function<void()> onLoad) : Form(shell, frmHizume::kDesign), onLoad_(std::move(onLoad)) {}

protected:
    void Load() override { onLoad_(); }

private:
    std::function<void()> onLoad_;
};

}  // namespace

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::SetUpOnce(); }

    void platformToRequest_data();
    void platformToRequest();
    void centredOrigin_data();
    void centredOrigin();
    void startShowsTheCentredMainMenu();
    void desktopFileNameIsTheInstalledEntry();
    void switching_data();
    void switching();
    void listedToolWindowsAreTheirOwn();
    void exitCancel_data();
    void exitCancel();
    void exitOk_data() { exitCancel_data(); }
    void exitOk();
    void frameCloseEnds_data();
    void frameCloseEnds();
    void controls_data();
    void controls();
    void labelsNameTheirControls_data();
    void labelsNameTheirControls();
    void windows_data();
    void windows();
    void maximiseIsTakenBack_data() { windows_data(); }
    void maximiseIsTakenBack();
    void tabOrderAndFirstFocus_data();
    void tabOrderAndFirstFocus();
    void menuBars_data();
    void menuBars();
    void f10OpensTheFirstMenu_data();
    void f10OpensTheFirstMenu();
    void ownToolItemDoesNothing_data();
    void ownToolItemDoesNothing();
    void versionWindowLeadsBackToACentredMenu();
    void realExitBox();
    void qtTranslationLayouts_data();
    void qtTranslationLayouts();
    void exitQuestionOnScreen_data();
    void exitQuestionOnScreen();
    void fieldSizeMessageOnScreen_data();
    void fieldSizeMessageOnScreen();
    void switchShowsTheTargetBeforeUnloadingTheAsker();
    void captionsFit();
    void dashesStandAtTheBoxesMiddle();
    void thousandSwitchesLeaveNothingBehind();
};

void ShellTest::platformToRequest_data()
{
    QTest::addColumn<QByteArray>("chosen");  // QT_QPA_PLATFORM
    QTest::addColumn<bool>("argument");      // -platform given
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("x");
    QTest::addColumn<QByteArray>("requested");
    QTest::newRow("Wayland with XWayland: X, else Wayland")
        << QByteArray() << false << true << true << QByteArray("xcb;wayland");
    QTest::newRow("Wayland alone: Qt's choice") << QByteArray() << false << true << false << QByteArray();
    QTest::newRow("X alone: Qt's choice") << QByteArray() << false << false << true << QByteArray();
    QTest::newRow("the user's QT_QPA_PLATFORM") << QByteArray("wayland") << false << true << true << QByteArray();
    QTest::newRow("the user's -platform") << QByteArray() << true << true << true << QByteArray();
}

void ShellTest::platformToRequest()
{
    QFETCH(QByteArray, chosen);
    QFETCH(bool, argument);
    QFETCH(bool, wayland);
    QFETCH(bool, x);
    QFETCH(QByteArray, requested);
    QCOMPARE(PlatformToRequest(chosen, argument, wayland, x), requested);
}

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

void ShellTest::desktopFileNameIsTheInstalledEntry()
{
#ifdef HIRAMEKI_DESKTOP_ENTRY
    // Desktops find the program's entry by this name, and a Wayland
    // compositor its windows' app id.
    QCOMPARE(QGuiApplication::desktopFileName() + u".desktop"_s, QStringLiteral(HIRAMEKI_DESKTOP_ENTRY));
#else
    QSKIP("no desktop entry is installed on this platform");
#endif
}

void ShellTest::switching_data()
{
    QTest::addColumn<WindowId>("from");
    QTest::addColumn<QString>("control");
    QTest::addColumn<WindowId>("target");
    for (const test::Switch& r : test::Switches())
        QTest::addRow("%s %s", test::WindowName(r.from), r.control) << r.from << QString::fromLatin1(r.control) << r.target;
}

void ShellTest::switching()
{
    QFETCH(WindowId, from);
    QFETCH(QString, control);
    QFETCH(WindowId, target);
    Harness h;
    Form& asking = h.Open(from);
    QPointer<QMainWindow> oldWindow = asking.window();
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

    QVERIFY(Activate(asking, control));
    Harness::Settle();

    Form* only = h.OnlyLoaded();
    QVERIFY(only);
    QCOMPARE(only->id(), target);
    QVERIFY(oldWindow.isNull());  // unloaded: the window and its controls are gone
    QCOMPARE(Harness::VisibleWindows(), 1);
    QCOMPARE(lastClosed.count(), 0);
    QVERIFY(test::IsCentred(only->window()));
    QVERIFY(HasDefaults(*only));
    QVERIFY(h.asked.empty());
}

void ShellTest::listedToolWindowsAreTheirOwn()
{
    // Each listed tool window opens as its own design, under an id named as
    // the design and held by no other window: a copied row that kept the id
    // of the window it came from would open that window instead.
    Harness h;
    for (const ToolWindow& tool : ToolWindows()) {
        QCOMPARE(QString::fromLatin1(tool.design->id.name.data()), QString::fromLatin1(tool.design->name));
        QCOMPARE(&h.shell->Instance(tool.design->id).design(), tool.design);
        QCOMPARE(std::count(test::kAllWindows.begin(), test::kAllWindows.end(), tool.design->id), 1);
    }
}

void ShellTest::exitCancel_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("control");
    QTest::newRow("frmMenu btnEnd") << WindowId::frmMenu << "btnEnd";
    QTest::newRow("frmMenu Men_End") << WindowId::frmMenu << "Men_End";
    QTest::newRow("frmHizume Men_End") << WindowId::frmHizume << "Men_End";
    QTest::newRow("frmKujiran Men_End") << WindowId::frmKujiran << "Men_End";
    QTest::newRow("frmKazoe Men_End") << WindowId::frmKazoe << "Men_End";
}

void ShellTest::exitCancel()
{
    QFETCH(WindowId, window);
    QFETCH(QString, control);
    Harness h;
    Form& form = h.Open(window);
    // Give the tool windows something to keep.
    test::FillIn(form, 3);
    auto contents = [&form] {
        QStringList texts;
        for (auto* box : form.window()->findChildren<QLineEdit*>())
            texts << box->objectName() + u"="_s + box->text() + (box->isVisible() ? u""_s : u" hidden"_s);
        for (auto* opt : form.window()->findChildren<QRadioButton*>())
            texts << opt->objectName() + (opt->isChecked() ? u" on"_s : u" off"_s);
        return texts;
    };
    const QStringList before = contents();
    QPointer<QMainWindow> shown = form.window();

    h.answers = {QMessageBox::Cancel};
    QVERIFY(Activate(form, control));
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
    QFETCH(WindowId, window);
    QFETCH(QString, control);
    Harness h;
    Form& form = h.Open(window);
    h.answers = {QMessageBox::Ok};
    QSignalSpy ended(h.shell.get(), &Shell::ended);
    bool activated = false;
    QVERIFY(RunsToTheEnd([&] { activated = Activate(form, control); }));
    QVERIFY(activated);
    Harness::Settle();
    QCOMPARE(ended.count(), 1);
    QVERIFY(h.shell->LoadedForms().empty());
    QCOMPARE(Harness::VisibleWindows(), 0);
}

void ShellTest::frameCloseEnds_data()
{
    QTest::addColumn<WindowId>("window");
    for (WindowId id : test::kAllWindows)
        QTest::newRow(test::WindowName(id)) << id;
}

void ShellTest::frameCloseEnds()
{
    QFETCH(WindowId, window);
    Harness h;
    Form& form = h.Open(window);
    QVERIFY(RunsToTheEnd([&] { form.window()->close(); }));
    Harness::Settle();
    QVERIFY(h.asked.empty());  // no question
    QVERIFY(h.shell->LoadedForms().empty());
    QCOMPARE(Harness::VisibleWindows(), 0);
}

void ShellTest::controls_data()
{
    QTest::addColumn<WindowId>("window");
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
            << r.window << r.name << r.kind << QString::fromUtf8(r.caption) << QRect(r.l, r.t, r.w, r.h);
}

void ShellTest::controls()
{
    QFETCH(WindowId, window);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    Harness h;
    Form& form = h.Open(window);
    auto* w = test::Find(form, name);
    QVERIFY(form.window()->centralWidget()->isAncestorOf(w));
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kind);
    QCOMPARE(w->geometry(), QRect(twips.topLeft() / kTwipsPerPixel, twips.size() / kTwipsPerPixel));
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        text = button->text();
    QCOMPARE(text, caption);
    QVERIFY2(!text.contains(u'&'), "no access-key marks");
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->alignment(), Qt::AlignCenter);
        QVERIFY(!box->accessibleName().isEmpty());
    }
    if (auto* button = qobject_cast<QPushButton*>(w))
        QVERIFY(button->hasFocus() || !button->isDefault());  // Return presses the focused one; no other is default
}

void ShellTest::labelsNameTheirControls_data()
{
    // A label names its control for a screen reader; a control without a
    // caption of its own is called by its label's.
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("named");  // after Load; a group's label names its selected option
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("frmHizume Label1") << WindowId::frmHizume << u"Label1"_s << u"cmbHorse"_s << u"何頭立て？"_s;
    QTest::newRow("frmHizume Label2") << WindowId::frmHizume << u"Label2"_s << u"opt3ren"_s << u"三連単"_s;
    QTest::newRow("frmKujiran lblType") << WindowId::frmKujiran << u"lblType"_s << u"optSix"_s << u"ロト6"_s;
    QTest::newRow("frmKazoe lblType") << WindowId::frmKazoe << u"lblType"_s << u"opt4"_s << u"ﾅﾝﾊﾞｰｽﾞ4"_s;
}

void ShellTest::labelsNameTheirControls()
{
    QFETCH(WindowId, window);
    QFETCH(QString, label);
    QFETCH(QString, named);
    QFETCH(QString, accessibleName);
    Harness h;
    Form& form = h.Open(window);
    QWidget* buddy = test::Find<QLabel>(form, label)->buddy();
    QVERIFY(buddy);
    QCOMPARE(buddy->objectName(), named);
    QCOMPARE(buddy->accessibleName(), accessibleName);
}

void ShellTest::windows_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientTwips");
    QTest::newRow("frmMenu") << WindowId::frmMenu << u"ひらめきトリオ"_s << QSize(3570, 1770);
    QTest::newRow("frmHizume") << WindowId::frmHizume << u"ひづめっこ"_s << QSize(3570, 1770);
    QTest::newRow("frmKujiran") << WindowId::frmKujiran << u"くじらん"_s << QSize(3570, 1770);
    QTest::newRow("frmKazoe") << WindowId::frmKazoe << u"かぞえっこ"_s << QSize(3570, 1770);
    QTest::newRow("frmVer") << WindowId::frmVer << u"バージョン情報"_s << QSize(3570, 2055);
}

void ShellTest::windows()
{
    QFETCH(WindowId, window);
    QFETCH(QString, caption);
    QFETCH(QSize, clientTwips);
    Harness h;
    Form& form = h.Open(window);
    QCOMPARE(form.window()->objectName(), QString::fromLatin1(test::WindowName(window)));
    QCOMPARE(form.window()->windowTitle(), caption);
    QCOMPARE(form.window()->centralWidget()->size(), clientTwips / kTwipsPerPixel);

    // A fixed size, and a frame that offers to change nothing of it: no
    // maximise, on Windows no sizing border; minimise and close stay.
    QMainWindow* w = form.window();
    QCOMPARE(w->minimumSize(), w->maximumSize());
    const struct {
        Qt::WindowType flag;
        const char* name;
        bool wanted;
    } flags[] = {
        {Qt::WindowTitleHint, "title", true},
        {Qt::WindowSystemMenuHint, "system menu", true},
        {Qt::WindowMinimizeButtonHint, "minimise", true},
        {Qt::WindowCloseButtonHint, "close", true},
        {Qt::MSWindowsFixedSizeDialogHint, "fixed frame on Windows", true},
        {Qt::WindowMaximizeButtonHint, "maximise", false},
    };
    for (const auto& f : flags)
        QVERIFY2(w->windowFlags().testFlag(f.flag) == f.wanted,
                 qPrintable(u"%1: %2 %3"_s.arg(caption, QString::fromLatin1(f.name),
                                               f.wanted ? u"missing"_s : u"offered"_s)));
    QVERIFY(w->windowHandle() && w->windowHandle()->flags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
#ifdef Q_OS_WIN
    const qlonglong style = GetWindowLongPtrW(reinterpret_cast<HWND>(w->winId()), GWL_STYLE);
    QVERIFY2(!(style & (WS_THICKFRAME | WS_MAXIMIZEBOX)) && (style & WS_MINIMIZEBOX) && (style & WS_SYSMENU),
             qPrintable(u"%1: window style 0x%2"_s.arg(caption).arg(style, 8, 16, QChar(u'0'))));
#endif
}

namespace {
// Every state a window has been told it is in, in turn.
class StatesSeen final : public QObject {
public:
    explicit StatesSeen(QWidget* window) : QObject(window) { window->installEventFilter(this); }
    bool Saw(Qt::WindowState state) const
    {
        return std::any_of(seen_.begin(), seen_.end(), [state](Qt::WindowStates s) { return s.testFlag(state); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange)
            seen_.push_back(static_cast<QWidget*>(watched)->windowState());
        return false;
    }

private:
    std::vector<Qt::WindowStates> seen_;
};
}  // namespace

void ShellTest::maximiseIsTakenBack()
{
    QFETCH(WindowId, window);
    Harness h;
    QMainWindow* w = h.Open(window).window();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QSize size = w->size();
    const QPoint place = w->pos();
    const StatesSeen states(w);
    // As Qt's own title bar on Wayland does on its maximise button.
    QWindow* frame = w->windowHandle();
    frame->setWindowStates(frame->windowStates() ^ Qt::WindowMaximized);
    // Offscreen and on Wayland the window is maximised as asked (a Wayland
    // compositor answers in its own time); an X window manager may refuse,
    // and then never says so.
    const QString platform = QGuiApplication::platformName();
    if (platform == u"offscreen"_s || platform == u"wayland"_s)
        QTRY_VERIFY2(states.Saw(Qt::WindowMaximized), "the maximise was never answered");
    QTRY_VERIFY2(w->windowState() == Qt::WindowNoState, "the window stayed maximised");
    QTRY_COMPARE(w->size(), size);
    // A Wayland client is not told where its window stands.
    if (platform != u"wayland"_s)
        QTRY_COMPARE(w->pos(), place);
}

void ShellTest::tabOrderAndFirstFocus_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("firstFocus");  // where that is an option: the selected one
    QTest::addColumn<QStringList>("order");
    QTest::newRow("frmMenu") << WindowId::frmMenu << u"btnHizume"_s
                             << QStringList{u"btnHizume"_s, u"btnKujiran"_s, u"btnKazoe"_s, u"btnEnd"_s};
    QTest::newRow("frmHizume") << WindowId::frmHizume << u"cmbHorse"_s
                               << QStringList{u"cmbHorse"_s, u"opt3ren"_s, u"optUmatan"_s, u"txt1"_s, u"txt2"_s, u"txt3"_s, u"btnChoice"_s};
    QTest::newRow("frmKujiran") << WindowId::frmKujiran << u"optSix"_s
                                << QStringList{u"optSix"_s, u"optMini"_s, u"btnChoice"_s, u"txt1"_s, u"txt2"_s, u"txt3"_s, u"txt4"_s,
                                               u"txt5"_s, u"txt6"_s};
    QTest::newRow("frmKazoe") << WindowId::frmKazoe << u"opt4"_s
                              << QStringList{u"opt3"_s, u"opt4"_s, u"btnChoice"_s, u"txt4"_s, u"txt3"_s, u"txt2"_s, u"txt1"_s};
    QTest::newRow("frmVer") << WindowId::frmVer << u"cmdRtn"_s << QStringList{u"cmdRtn"_s};
}

void ShellTest::tabOrderAndFirstFocus()
{
    QFETCH(WindowId, window);
    QFETCH(QString, firstFocus);
    QFETCH(QStringList, order);
    Harness h;
    Form& form = h.Open(window);
    QWidget* client = form.window()->centralWidget();
    QCOMPARE(form.window()->focusWidget()->objectName(), firstFocus);

    // Follow the focus chain once round from the first control.
    QStringList seen;
    auto* first = test::Find(form, order.front());
    QWidget* w = first;
    do {
        // An option group is one Tab stop (arrows move within it), so the
        // unselected option drops TabFocus; the chain keeps both in order.
        if (client->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus && !seen.contains(w->objectName()))
            seen << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first);
    QCOMPARE(seen.join(u' '), order.join(u' '));
}

void ShellTest::menuBars_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("disabled");
    QTest::newRow("frmMenu") << WindowId::frmMenu << "";
    QTest::newRow("frmHizume") << WindowId::frmHizume << "Men_Hizume";
    QTest::newRow("frmKujiran") << WindowId::frmKujiran << "Men_Kujiran";
    QTest::newRow("frmKazoe") << WindowId::frmKazoe << "Men_Kazoe";
}

void ShellTest::menuBars()
{
    QFETCH(WindowId, window);
    QFETCH(QString, disabled);
    Harness h;
    Form& form = h.Open(window);
    auto* bar = qobject_cast<QMenuBar*>(form.window()->menuWidget());
    QVERIFY(bar);
    const auto menus = bar->actions();
    QCOMPARE(menus.size(), window == WindowId::frmMenu ? 2 : 1);
    QCOMPARE(menus[0]->text(), QString::fromUtf8("メニュー"));
    QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("Men_Men"));

    const QStringList names{u"Men_Hizume"_s, u"Men_Kujiran"_s, u"Men_Kazoe"_s, u"Men_End"_s};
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
    if (window == WindowId::frmMenu) {
        QCOMPARE(menus[1]->text(), QString::fromUtf8("ヘルプ"));
        QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("Men_Help"));
        const auto help = menus[1]->menu()->actions();
        QCOMPARE(help.size(), 1);
        QCOMPARE(help[0]->objectName(), QStringLiteral("Men_Ver"));
        QCOMPARE(help[0]->text(), QString::fromUtf8("バージョン情報"));
    }
}

void ShellTest::f10OpensTheFirstMenu_data()
{
    // The item marked once メニュー is open: its first, or, where that is the
    // window's own greyed item and the style skips greyed items, the next.
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<bool>("f10");  // else Alt, then Down
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("markedWhereGreyedCanBe");
    const struct {
        const char* name;
        WindowId window;
        const char* marked;
        const char* markedWhereGreyedCanBe;
    } rows[] = {
        {"frmMenu", WindowId::frmMenu, "Men_Hizume", "Men_Hizume"},
        {"frmHizume", WindowId::frmHizume, "Men_Kujiran", "Men_Hizume"},
        {"frmKujiran", WindowId::frmKujiran, "Men_Hizume", "Men_Hizume"},
        {"frmKazoe", WindowId::frmKazoe, "Men_Hizume", "Men_Hizume"},
    };
    for (const auto& row : rows)
        for (bool f10 : {true, false})
            QTest::newRow(qPrintable(QString::fromLatin1(row.name) + (f10 ? u" F10"_s : u" Alt Down"_s)))
                << row.window << f10 << QString::fromLatin1(row.marked)
                << QString::fromLatin1(row.markedWhereGreyedCanBe);
}

void ShellTest::f10OpensTheFirstMenu()
{
    HIRAMEKI_SKIP_KEYS_WITHOUT_ACTIVE_WINDOW();
    // F10 opens メニュー with its first item the keyboard may choose marked,
    // as Alt and Down do, so that Return then opens that item and never
    // another (終了 would ask the exit question); Esc closes it, and the next
    // Esc gives the focus back to the control that had it. The window stays
    // as it was.
    QFETCH(WindowId, window);
    QFETCH(bool, f10);
    QFETCH(QString, marked);
    QFETCH(QString, markedWhereGreyedCanBe);
    Harness h;
    Form& form = h.Open(window);
    QMainWindow* w = form.window();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QWidget* focused = w->focusWidget();
    QVERIFY(focused);
    auto* menu = test::Find<QMenu>(form, u"Men_Men"_s);
    auto* bar = qobject_cast<QMenuBar*>(w->menuWidget());
    if (f10) {
        QTest::keyClick(focused, Qt::Key_F10);
    } else {
        QTest::keyClick(w, Qt::Key_Alt);
        QTRY_VERIFY(bar->activeAction() == bar->actions().front());
        QTest::keyClick(bar, Qt::Key_Down);
    }
    QTRY_VERIFY(menu->isVisible());
    QTRY_VERIFY(menu->activeAction());
    const bool greyedCanBeMarked = menu->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, menu);
    QCOMPARE(menu->activeAction()->objectName(), greyedCanBeMarked ? markedWhereGreyedCanBe : marked);
    QCOMPARE(bar->activeAction(), bar->actions().front());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QTest::keyClick(w->menuWidget(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(h.OnlyLoaded(), &form);
}

void ShellTest::ownToolItemDoesNothing_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("item");
    QTest::newRow("frmHizume") << WindowId::frmHizume << "Men_Hizume";
    QTest::newRow("frmKujiran") << WindowId::frmKujiran << "Men_Kujiran";
    QTest::newRow("frmKazoe") << WindowId::frmKazoe << "Men_Kazoe";
}

void ShellTest::ownToolItemDoesNothing()
{
    QFETCH(WindowId, window);
    QFETCH(QString, item);
    Harness h;
    Form& form = h.Open(window);
    QPointer<QMainWindow> shown = form.window();
    auto* own = test::Find<QAction>(form, item);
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
    QVERIFY(Activate(*h.OnlyLoaded(), u"Men_Ver"_s));
    Harness::Settle();
    Form* ver = h.OnlyLoaded();
    QVERIFY(ver && ver->id() == WindowId::frmVer);
    QVERIFY(ver->window()->menuWidget() == nullptr);  // no menu bar
    QCOMPARE(ver->window()->windowTitle(), QString::fromUtf8("バージョン情報"));
    QVERIFY(test::IsCentred(ver->window()));
    QCOMPARE(ver->window()->focusWidget()->objectName(), QStringLiteral("cmdRtn"));

    QVERIFY(Activate(*ver, u"cmdRtn"_s));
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
    // The program's own button texts and order, whatever the desktop's theme
    // (HIRAMEKI_THEME names the one this run was started under), the locale
    // and whether Qt's translations are installed: read off the buttons as
    // they stand on the screen and as assistive technologies name them.
    const QByteArray theme = qgetenv("HIRAMEKI_THEME");
    if (theme == "gnome" || theme == "gtk3") {
        // The theme really is in force: Qt's own buttons take its texts.
        QDialogButtonBox plain(QDialogButtonBox::Ok);
        QVERIFY2(plain.button(QDialogButtonBox::Ok)->text().contains(u'&'),
                 qPrintable(plain.button(QDialogButtonBox::Ok)->text()));
    }
    const struct {
        const char* text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QStringList shown;  // left to right
    } boxes[] = {
        {"終わるのかい？", QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel, {u"OK"_s, u"キャンセル"_s}},
        {"頭数選択しぃやｺﾞﾙｧ!", QMessageBox::Critical, QMessageBox::Ok, {u"OK"_s}},
    };
    for (const auto& b : boxes) {
        auto shownBox = MessageBoxes::Build(nullptr, QString::fromUtf8(b.text), b.icon, b.buttons, QMessageBox::Ok);
        shownBox->show();
        QVERIFY(QTest::qWaitForWindowExposed(shownBox.get()));
        auto buttons = shownBox->findChildren<QPushButton*>();
        std::sort(buttons.begin(), buttons.end(), [](auto* l, auto* r) { return l->x() < r->x(); });
        QStringList texts, names;
        for (QPushButton* button : buttons) {
            texts << button->text();
            names << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
            QVERIFY2(button->icon().isNull(), qPrintable(button->text() + u" carries an icon"_s));
        }
        QCOMPARE(texts, b.shown);
        QCOMPARE(names, b.shown);
        QCOMPARE(shownBox->defaultButton(), buttons.front());
    }
    // Nothing to minimise or maximise, and wide enough for a window manager's
    // larger bold title font beside its buttons.
    QVERIFY(!(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(box->windowFlags() & Qt::WindowCloseButtonHint);
    // On Windows a dialog frame, with no border to size it by.
    QVERIFY(box->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    box->show();
    QFont bold = box->font();
    bold.setBold(true);
    bold.setPixelSize(QFontInfo(box->font()).pixelSize() * 3 / 2);
    QVERIFY2(box->width() >= QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 100,
             qPrintable(u"%1 px wide"_s.arg(box->width())));
#ifdef Q_OS_WIN
    // What Windows draws: a dialog frame with a close box, no sizing border,
    // no minimise or maximise box.
    const qlonglong style = GetWindowLongPtrW(reinterpret_cast<HWND>(box->winId()), GWL_STYLE);
    QVERIFY2(!(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) && (style & WS_SYSMENU),
             qPrintable(u"window style 0x%1"_s.arg(style, 8, 16, QChar(u'0'))));
#endif
    box->hide();
    // The result boxes' menu.
    QLineEdit resultBox;
    resultBox.setReadOnly(true);
    std::unique_ptr<QMenu> menu(resultBox.createStandardContextMenu());
    QStringList items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            items << a->text().section(u'\t', 0, 0);
    QCOMPARE(items, (QStringList{u"コピー(&C)"_s, u"すべてを選択"_s}));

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

void ShellTest::qtTranslationLayouts_data()
{
    // The files a translations folder holds, and the one Qt's Japanese comes from.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("Qt's packages: one file per module") << QStringList{u"qtbase_ja.qm"_s} << u"qtbase_ja.qm"_s;
    QTest::newRow("windeployqt: the modules merged") << QStringList{u"qt_ja.qm"_s} << u"qt_ja.qm"_s;
    QTest::newRow("none") << QStringList{} << QString();
}

void ShellTest::qtTranslationLayouts()
{
    QFETCH(QStringList, files);
    QFETCH(QString, loaded);
    const QString japanese = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_ja.qm"_s;
    if (!QFile::exists(japanese))
        QSKIP("Qt's Japanese translation is not installed here");
    QTemporaryDir folder;
    for (const QString& file : files)
        QVERIFY(QFile::copy(japanese, folder.filePath(file)));
    QTranslator translator;
    QCOMPARE(LoadQtTranslation(translator, folder.path()), !loaded.isEmpty());
    if (!loaded.isEmpty()) {
        QCOMPARE(QFileInfo(translator.filePath()).fileName(), loaded);
        QCOMPARE(translator.translate("QPlatformTheme", "Cancel"), u"キャンセル"_s);
    }
}

void ShellTest::exitQuestionOnScreen_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("ends");
    QTest::newRow("Return answers OK") << int(Qt::Key_Return) << true;
    QTest::newRow("Esc answers Cancel") << int(Qt::Key_Escape) << false;
}

void ShellTest::exitQuestionOnScreen()
{
    // No answerer: the real box in its real exec(), answered by a key.
    QFETCH(int, key);
    QFETCH(bool, ends);
    Harness h;
    h.AnswerOnScreen();
    Form& menu = h.Open(WindowId::frmMenu);
    auto* end = test::Find<QPushButton>(menu, u"btnEnd"_s);
    AnsweredOnScreen seen;
    const bool ended = RunsToTheEnd([&] {
        seen = ClickAndAnswerOnScreen(end, test::PressKey(Qt::Key(key)));
        if (!ends)
            QCoreApplication::exit(0);
    });
    QVERIFY(ended);
    QCOMPARE(seen.text, u"終わるのかい？"_s);
    QCOMPARE(seen.title, u"ひらめきトリオ"_s);
    QVERIFY2(seen.whileTheClickRan, "the question did not wait for its answer");
    Harness::Settle();
    QCOMPARE(h.shell->LoadedForms().empty(), ends);
    QCOMPARE(Harness::VisibleWindows(), ends ? 0 : 1);
}

void ShellTest::fieldSizeMessageOnScreen_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Return presses OK") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("close button of its frame") << 2;
}

void ShellTest::fieldSizeMessageOnScreen()
{
    // However the message is put away, the focus goes to the field size and
    // nothing is drawn.
    QFETCH(int, answer);
    Harness h;
    h.AnswerOnScreen();
    Form& form = h.Open(WindowId::frmHizume);
    CountingDraws counting;
    ScopedProgramDraws preset(counting);
    const test::BoxAnswer answers[] = {test::PressKey(Qt::Key_Return), test::PressKey(Qt::Key_Escape),
                                       test::CloseThroughFrame()};
    const AnsweredOnScreen seen =
        ClickAndAnswerOnScreen(test::Find<QPushButton>(form, u"btnChoice"_s), answers[answer]);
    QCOMPARE(seen.text, u"頭数選択しぃやｺﾞﾙｧ!"_s);
    QCOMPARE(seen.title, u"ひらめきトリオ"_s);
    QVERIFY2(seen.whileTheClickRan, "the message did not wait for its answer");
    QVERIFY2(!seen.stayed, "the message stayed open after its answer");
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(h.OnlyLoaded(), &form);
    QCOMPARE(form.window()->focusWidget(), test::Find(form, u"cmbHorse"_s));
    QCOMPARE(counting.taken, 0);
    for (const QString& box : test::FactsOf(WindowId::frmHizume)->boxes)
        QCOMPARE(test::Find<QLineEdit>(form, box)->text(), QString());
}

void ShellTest::switchShowsTheTargetBeforeUnloadingTheAsker()
{
    // While the target's Load runs, the asking window is still loaded and
    // on the screen: the program never has no window.
    bool loaded = false;
    bool askerLoaded = false;
    bool askerVisible = false;
    QPointer<QMainWindow> askerWindow;
    auto tools = ToolWindows();
    Shell* shell = nullptr;
    for (ToolWindow& tool : tools)
        if (tool.design->id == WindowId::frmHizume)
            tool.make = [&](Shell& s) {
                return std::make_unique<LoadProbe>(s, [&] {
                    loaded = true;
                    askerLoaded = shell->Instance(WindowId::frmMenu).isLoaded();
                    askerVisible = askerWindow && askerWindow->isVisible();
                });
            };
    Shell probed(tools);
    shell = &probed;
    probed.Start();
    Form& menu = probed.Instance(WindowId::frmMenu);
    askerWindow = menu.window();
    test::Find<QPushButton>(menu, u"btnHizume"_s)->click();
    Harness::Settle();
    QVERIFY(loaded);
    QVERIFY2(askerLoaded && askerVisible, "the asking window was gone before the target loaded");
    QVERIFY(askerWindow.isNull());
    QVERIFY(probed.Instance(WindowId::frmHizume).isLoaded());
}

// What of a caption's text does not show on its control in that font, or
// nothing. A label shows its text whole (test::LabelCut). An option or a
// button keeps one line: an option needs the size Qt measures for it, and a
// button's caption as drawn keeps clear of its sides by the style's margin.
static QString CaptionCut(QWidget* w, const QFont& font)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return test::LabelCut(label, font);
    auto* radio = qobject_cast<QRadioButton*>(w);
    auto* button = qobject_cast<QPushButton*>(w);
    if (!radio && !button)
        return {};
    // The caption's ink as drawn on a copy of the control with room all
    // round, the copy without a caption drawn away: it stays inside the
    // control, and on a button clear of either side by the style's margin.
    const auto* abstract = static_cast<QAbstractButton*>(w);
    const int room = 4 * w->height();
    auto draw = [&](const QString& text) -> QImage {
        std::unique_ptr<QAbstractButton> copy;
        if (radio)
            copy = std::make_unique<QRadioButton>(text);
        else
            copy = std::make_unique<QPushButton>(text);
        copy->setFont(font);
        copy->resize(w->width() + 2 * room, w->height() + 2 * room);
        return copy->grab().toImage();
    };
    const QImage with = draw(abstract->text()), without = draw({});
    const qreal scale = with.devicePixelRatio();
    QRect ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (ContrastRatio(with.pixelColor(x, y), without.pixelColor(x, y)) > 1.5)
                ink |= QRect(x, y, 1, 1);
    if (ink.isEmpty())
        return u"no caption drawn"_s;
    const int margin = button ? w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) : 0;
    // Both centre their caption from top to bottom; a button also from side
    // to side, so the copy's stands as far in as the room, while an option's
    // follows its indicator at the left.
    const int left = button ? room : 0;
    const QRectF inside(left + margin, room, w->width() - 2 * margin, w->height());
    const QRectF drawn(ink.x() / scale, ink.y() / scale, ink.width() / scale, ink.height() / scale);
    if (!inside.contains(drawn))
        return u"caption's ink %1,%2 %3x%4 px, room %5,%6 %7x%8"_s.arg(drawn.x() - left).arg(drawn.y() - room)
            .arg(drawn.width()).arg(drawn.height()).arg(inside.x() - left).arg(inside.y() - room).arg(inside.width())
            .arg(inside.height());
    return {};
}

void ShellTest::captionsFit()
{
    // Every caption shows whole in the application font, whatever faces
    // fontconfig draws it in; and the font is the largest that allows that:
    // one pixel more cuts some caption.
    Harness h;
    QFont bigger = QApplication::font();
    const int pixels = QFontInfo(bigger).pixelSize();
    bigger.setPixelSize(pixels + 1);
    QFont design;
    design.setPointSize(9);
    const bool shrunk = pixels < QFontInfo(design).pixelSize();
    qInfo("program font: %s %d px%s", qPrintable(QFontInfo(QApplication::font()).family()), pixels,
          shrunk ? " (fitted)" : "");
    QStringList cutWhenBigger;
    for (WindowId id : test::kAllWindows) {
        Form& form = h.Open(id);
        for (QWidget* w : form.window()->centralWidget()->findChildren<QWidget*>()) {
            const QString where = QString::fromLatin1(test::WindowName(id)) + u" "_s + w->objectName();
            const QString cut = CaptionCut(w, w->font());
            QVERIFY2(cut.isEmpty(), qPrintable(where + u": "_s + cut));
            if (w->objectName() == u"Label1"_s && id == WindowId::frmVer)
                continue;  // set in a face of its own, fitted on its own (test_version)
            if (shrunk && !CaptionCut(w, bigger).isEmpty())
                cutWhenBigger << where;
        }
        if (id == WindowId::frmHizume) {
            // The field size list has room for its text.
            auto* cmb = test::Find<QComboBox>(form, u"cmbHorse"_s);
            QStyleOptionComboBox option;
            option.initFrom(cmb);
            option.frame = true;
            const QRect field = cmb->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, cmb);
            const int line = QFontMetrics(cmb->font()).height();
            QVERIFY2(line <= field.height(), qPrintable(u"cmbHorse's text needs %1 px of %2"_s.arg(line).arg(field.height())));
        }
        form.Unload();
        Harness::Settle();
    }
    if (shrunk)
        QVERIFY2(!cutWhenBigger.isEmpty(), qPrintable(u"%1 px would fit every caption too"_s.arg(pixels + 1)));
}

void ShellTest::dashesStandAtTheBoxesMiddle()
{
    // Each ― reads as a dash between two boxes only at their mid-height:
    // measured on the rendered window, the middle of its ink lies within a
    // pixel of the middle of txt1, whatever face draws it.
    Harness h;
    Form& form = h.Open(WindowId::frmHizume);
    auto* txt1 = test::Find<QLineEdit>(form, u"txt1"_s);
    const qreal middle = txt1->y() + txt1->height() / 2.0;
    for (const QString& name : {u"lblHifun1"_s, u"lblHifun2"_s}) {
        // The label alone: its right edge lies under txt2's frame.
        auto* dash = test::Find<QLabel>(form, name);
        const QImage image = dash->grab().toImage();
        const QColor window = dash->palette().color(QPalette::Window);
        int top = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (ContrastRatio(image.pixelColor(x, y), window) > 1.5) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
        QVERIFY2(top >= 0, qPrintable(name + u" shows no ink"_s));
        const qreal inkMiddle = dash->y() + (top + bottom + 1) / 2.0 / image.devicePixelRatio();
        QVERIFY2(std::abs(inkMiddle - middle) <= 1.0,
                 qPrintable(u"%1's ink stands at %2, txt1's middle at %3"_s.arg(name).arg(inkMiddle).arg(middle)));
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

HIRAMEKI_TEST_MAIN(ShellTest)
#include "test_shell.moc"
