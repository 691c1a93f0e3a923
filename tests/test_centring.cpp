// Every window ends up centred on its outer frame, also where the window
// manager tells the frame only after the window is mapped.
#include "gui_harness.h"

using namespace hirameki;
using namespace Qt::StringLiterals;
using hirameki::test::Harness;

class CentringTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::SetUpOnce(); }
    void centredOnTheOuterFrame_data();
    void centredOnTheOuterFrame();
    void movedWindowStaysWhenItsSizeChanges_data() { centredOnTheOuterFrame_data(); }
    void movedWindowStaysWhenItsSizeChanges();
};

void CentringTest::centredOnTheOuterFrame_data()
{
    QTest::addColumn<WindowId>("window");
    for (WindowId id : test::kAllWindows)
        QTest::newRow(test::WindowName(id)) << id;
}

void CentringTest::centredOnTheOuterFrame()
{
    QFETCH(WindowId, window);
    Harness h;
    Form& form = h.Open(window);
    QMainWindow* w = form.window();
    QVERIFY(QTest::qWaitForWindowExposed(w, 20000));  // slow under the sanitizers
    // Set by the runs on other screen layouts: the layout is really there.
    const QString layout = qEnvironmentVariable("HIRAMEKI_SCREENS");
    if (layout == u"offset"_s)
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(1920, 300, 1280, 1024));
    if (layout == u"two-smaller-primary"_s || layout == u"xorg-two-monitors"_s) {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(1920, 0, 1366, 768));
    }
    if (!layout.isEmpty())
        QCOMPARE(w->screen(), QGuiApplication::primaryScreen());
    // Set by the run with a panel: the window centres on the whole screen,
    // not on the part the panel leaves.
    if (qEnvironmentVariableIntValue("HIRAMEKI_EXPECT_PANEL"))
        QVERIFY(w->screen()->availableGeometry().size() != w->screen()->geometry().size());
    // Set by the run with a window manager: a real frame must arrive.
    if (qEnvironmentVariableIntValue("HIRAMEKI_EXPECT_FRAME"))
        QTRY_VERIFY_WITH_TIMEOUT(w->frameGeometry().size() != w->geometry().size(), 3000);
    QTRY_VERIFY2_WITH_TIMEOUT(test::IsCentred(w), qPrintable(u"frame %1,%2 %3x%4 on %5x%6"_s
        .arg(w->frameGeometry().x()).arg(w->frameGeometry().y()).arg(w->frameGeometry().width())
        .arg(w->frameGeometry().height()).arg(w->screen()->size().width()).arg(w->screen()->size().height())), 3000);
    // It stays there: no later move pulls it away again.
    QTest::qWait(100);
    QVERIFY(test::IsCentred(w));
}

// Once someone has moved a window, the centring lets go of it: a later change
// of size (a font change, for instance) leaves it where it was put.
void CentringTest::movedWindowStaysWhenItsSizeChanges()
{
    QFETCH(WindowId, window);
    Harness h;
    Form& form = h.Open(window);
    QMainWindow* w = form.window();
    QVERIFY(QTest::qWaitForWindowExposed(w, 20000));
    QTRY_VERIFY_WITH_TIMEOUT(test::IsCentred(w), 3000);
    if (qEnvironmentVariableIntValue("HIRAMEKI_EXPECT_FRAME"))
        QTRY_VERIFY_WITH_TIMEOUT(w->frameGeometry().size() != w->geometry().size(), 3000);
    const QPoint movedTo = QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(5, 5);
    w->move(movedTo);
    QTRY_COMPARE_WITH_TIMEOUT(w->frameGeometry().topLeft(), movedTo, 3000);
    const QSize before = w->frameGeometry().size();
    QWidget* client = w->centralWidget();
    client->setFixedSize(client->size() + QSize(40, 30));
    QTRY_VERIFY_WITH_TIMEOUT(w->frameGeometry().size() != before, 3000);
    QTest::qWait(100);
    QCOMPARE(w->frameGeometry().topLeft(), movedTo);
}

HIRAMEKI_TEST_MAIN(CentringTest)
#include "test_centring.moc"
