// The three tool windows driven through their real widgets.
#include "fixed_draws.h"
#include "gui_harness.h"
#include "listtokenlist.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOption>

#include <algorithm>
#include <set>

using namespace hirameki;
using namespace Qt::StringLiterals;
using hirameki::test::CountingDraws;
using hirameki::test::FixedDraws;
using hirameki::test::Harness;

namespace {

using test::Find;

QStringList Texts(const Form& form, const QStringList& boxes)
{
    QStringList texts;
    for (const QString& b : boxes)
        texts << Find<QLineEdit>(form, b)->text();
    return texts;
}

QStringList Visible(const Form& form, const QStringList& names)
{
    QStringList shown;
    for (const QString& n : names)
        if (Find(form, n)->isVisible())
            shown << n;
    return shown;
}

const QStringList& BoxesOf(WindowId id)
{
    return test::FactsOf(id)->boxes;
}

// The field size list, on the one window that has it.
QComboBox* FieldSize(const Form& form)
{
    return form.id() == WindowId::frmHizume ? Find<QComboBox>(form, u"cmbHorse"_s) : nullptr;
}

void Press(Form& form)
{
    QTest::mouseClick(Find<QPushButton>(form, u"btnChoice"_s), Qt::LeftButton);
}

// The ways a user can select an option.
enum class Select { Mouse, Keyboard, AssistiveToggle };

// False when the option could not be selected that way.
[[nodiscard]] bool SelectOption(Form& form, const QString& option, Select how)
{
    auto* opt = Find<QRadioButton>(form, option);
    switch (how) {
    case Select::Mouse:
        QTest::mouseClick(opt, Qt::LeftButton);
        break;
    case Select::Keyboard: {
        // Keys reach only the active window: on a real X server the window
        // manager activates a new window a moment after it is shown.
        if (!QTest::qWaitForWindowActive(form.window()))
            return false;
        // From the selected option of the group, the arrow keys walk towards
        // the wanted one, one option a press, whatever the group's size.
        const auto group = form.window()->findChildren<QRadioButton*>();
        for (qsizetype step = 0; step < group.size() && !opt->isChecked(); ++step) {
            const auto selected = std::find_if(group.begin(), group.end(), [](auto* o) { return o->isChecked(); });
            if (selected == group.end())
                return false;
            QRadioButton* from = *selected;
            from->setFocus();
            const QPoint towards = opt->pos() - from->pos();
            const Qt::Key key = std::abs(towards.x()) >= std::abs(towards.y())
                                    ? (towards.x() > 0 ? Qt::Key_Right : Qt::Key_Left)
                                    : (towards.y() > 0 ? Qt::Key_Down : Qt::Key_Up);
            QTest::keyClick(from, key);
            if (from->isChecked())
                return false;  // the key did not move the selection
        }
        break;
    }
    case Select::AssistiveToggle: {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(opt);
        if (!a || !a->actionInterface())
            return false;
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    }
    return opt->isChecked();
}

// Opens a tool window with an option selected and, on ひづめっこ, a field
// size; null when the option would not be selected.
[[nodiscard]] Form* OpenWith(Harness& h, WindowId id, const QString& option, int fieldSize)
{
    Form& form = h.Open(id);
    if (!SelectOption(form, option, Select::Mouse))
        return nullptr;
    if (auto* cmb = FieldSize(form))
        cmb->setCurrentIndex(fieldSize - 5);
    return &form;
}

// What a screen reader is told through the windows' announcers: each
// showing and hiding, with the role and name the announcer had at that
// moment, and on Windows each value change with a text (for which Qt's UI
// Automation is woken as a client's first request wakes it).
class Announcements final : public QObject {
public:
    struct Event {
        QEvent::Type type;  // Show, Hide, or None for a value change
        QAccessible::Role role;
        QString text;
        friend bool operator==(const Event&, const Event&) = default;
    };

    Announcements()
    {
        qApp->installEventFilter(this);
#ifdef Q_OS_WIN
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                SendMessageW(reinterpret_cast<HWND>(w->winId()), WM_GETOBJECT, 0, static_cast<LPARAM>(-25));
        current_ = this;
        previous_ = QAccessible::installUpdateHandler(&RecordValue);
#endif
    }
#ifdef Q_OS_WIN
    ~Announcements() override
    {
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
    }
#endif

    std::vector<Event> events;

    // What was said, as the platform's route tells it.
    QStringList Said() const
    {
        QStringList said;
        for (const Event& e : events)
#ifdef Q_OS_WIN
            if (e.type == QEvent::None)
#else
            if (e.type == QEvent::Show)
#endif
                said << e.text;
        return said;
    }

    // The events that saying TEXT once gives.
    static std::vector<Event> SaidOnce(const QString& text)
    {
        std::vector<Event> once{{QEvent::Show, QAccessible::Notification, text},
                                {QEvent::Hide, QAccessible::Notification, text}};
#ifdef Q_OS_WIN
        once.push_back({QEvent::None, QAccessible::Notification, text});
#endif
        return once;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide)
            && watched->inherits("hirameki::Announcer"))
            Record(event->type(), watched, {});
        return false;
    }

private:
    void Record(QEvent::Type type, QObject* announcer, const QString& value)
    {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(announcer);
        events.push_back({type, a ? a->role() : QAccessible::NoRole,
                          type == QEvent::None ? value : a ? a->text(QAccessible::Name) : QString()});
    }

#ifdef Q_OS_WIN
    static void RecordValue(QAccessibleEvent* event)
    {
        if (current_ && event->type() == QAccessible::ValueChanged && event->object()
            && event->object()->inherits("hirameki::Announcer"))
            current_->Record(QEvent::None, event->object(),
                             static_cast<QAccessibleValueChangeEvent*>(event)->value().toString());
    }
    static inline Announcements* current_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
#endif
};

// The window's pixels with the result boxes painted over.
// How often a window is told that its activation changed, while this lives.
class ActivationWatch : public QObject {
public:
    explicit ActivationWatch(QWidget* window) { window->installEventFilter(this); }
    int changes = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        changes += event->type() == QEvent::ActivationChange;
        return false;
    }
};

QImage OutsideTheBoxes(const Form& form)
{
    QImage image = form.window()->grab().toImage();
    QPainter painter(&image);  // in the window's own coordinates, whatever its scale
    for (const QString& box : BoxesOf(form.id())) {
        QWidget* w = Find(form, box);
        painter.fillRect(QRect(w->mapTo(form.window(), QPoint()), w->size()), Qt::magenta);
    }
    painter.end();
    return image;
}

// The same once it has stopped changing: Windows' style fades a button from
// one state to the next (focused, pressed) over a second or so, which a
// loaded machine draws late.
QImage SettledOutsideTheBoxes(const Form& form)
{
    QImage last = OutsideTheBoxes(form);
    for (int i = 0; i < 50; ++i) {
        QTest::qWait(100);
        QImage now = OutsideTheBoxes(form);
        if (now == last)
            break;
        last = std::move(now);
    }
    return last;
}

}  // namespace

class ToolWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::SetUpOnce(); }

    void defaultsOnEveryVisit_data();
    void defaultsOnEveryVisit();
    void optionsShowHideAndEmpty_data();
    void optionsShowHideAndEmpty();
    void pressesGiveValidPicks_data();
    void pressesGiveValidPicks();
    void knownDrawsShowExactTexts_data();
    void knownDrawsShowExactTexts();
    void numbersWritesEachDigitAsItIsDrawn();
    void pickIsSaidOnce_data();
    void pickIsSaidOnce();
    void fieldSizeIsSaid();
    void missingFieldSize();
    void oldPickStaysAfterChangingFieldSize();
    void fieldSizeListTakesNoTyping();
    void boxesTakeNoTypingOrPaste();
    void keyboardAlone();
    void returnAndEnterPressTheFocusedButton_data();
    void returnAndEnterPressTheFocusedButton();
    void returnElsewhereDoesNothing_data();
    void returnElsewhereDoesNothing();
    void tabLandsOnTheSelectedOption_data();
    void tabLandsOnTheSelectedOption();
    void groupLabelLabelsTheSelectedOption_data() { test::AddToolWindowRows(); }
    void resultBoxesAreNamedInReadingOrder_data();
    void resultBoxesAreNamedInReadingOrder();
    void groupLabelLabelsTheSelectedOption();
    void focusIsShownWhenOpenedByKeyboard();
    void altHighlightsTheFirstMenuTitle();
    void keyboardReachesTheMenu();
    void sortedListAdapter();
    void rapidPresses_data();
    void rapidPresses();
};

void ToolWindowsTest::defaultsOnEveryVisit_data()
{
    test::AddToolWindowRows();
}

void ToolWindowsTest::defaultsOnEveryVisit()
{
    QFETCH(WindowId, window);
    const WindowId id = window;
    const test::ToolFacts& tool = *test::FactsOf(id);
    const QString defaultOption = tool.Default().name;
    const QString otherOption = tool.options.back().name;  // one that is not the default
    const WindowId elsewhere = id == WindowId::frmKazoe ? WindowId::frmHizume : WindowId::frmKazoe;
    Harness h;
    h.Open(id);

    QString firstFocus;
    for (int visit = 0; visit < 2; ++visit) {
        Form& form = h.shell->Instance(id);
        QVERIFY(test::IsCentred(form.window()));
        QVERIFY(Find<QRadioButton>(form, defaultOption)->isChecked());
        for (const test::OptionFacts* other : tool.Others(defaultOption))
            QVERIFY2(!Find<QRadioButton>(form, other->name)->isChecked(), qPrintable(other->name));
        for (const QString& c : tool.showHide)
            QVERIFY2(Find(form, c)->isVisible() != tool.Default().hides.contains(c), qPrintable(c));
        QCOMPARE(Texts(form, BoxesOf(id)).join(QString()), QString());
        // The first focus is the window's own (its test is in test_shell);
        // on every visit it is where the first visit had it.
        if (visit == 0)
            firstFocus = form.window()->focusWidget()->objectName();
        QCOMPARE(form.window()->focusWidget()->objectName(), firstFocus);
        if (auto* cmb = FieldSize(form)) {
            QCOMPARE(cmb->currentIndex(), -1);
            QCOMPARE(cmb->currentText(), QString());
            QStringList entries;
            for (int i = 0; i < cmb->count(); ++i)
                entries << cmb->itemText(i);
            QCOMPARE(entries, (QStringList{u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"15"_s, u"16"_s, u"17"_s, u"18"_s}));
            QVERIFY(Find(form, u"lblHifun1"_s)->isVisible() && Find(form, u"lblHifun2"_s)->isVisible());
        }
        if (id == WindowId::frmKujiran) {
            auto* list = Find<QListWidget>(form, u"lstSortTmp"_s);
            QVERIFY(!list->isVisible() && list->count() == 0);
        }

        // Leave something behind, go to another tool window and come back.
        if (auto* cmb = FieldSize(form))
            cmb->setCurrentIndex(13);
        Press(form);
        QVERIFY(SelectOption(form, otherOption, Select::Mouse));
        Press(form);
        h.shell->SwitchWindow(form, elsewhere);
        Harness::Settle();
        h.shell->SwitchWindow(h.shell->Instance(elsewhere), id);
        Harness::Settle();
    }
    QVERIFY(h.asked.empty());
}

void ToolWindowsTest::optionsShowHideAndEmpty_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("how");
    QTest::addColumn<QStringList>("shown");  // boxes and dashes shown afterwards
    QTest::addColumn<QStringList>("hidden");
    const char* ways[] = {"mouse", "keyboard", "assistive toggle"};
    for (const test::ToolFacts& tool : test::AllToolFacts())
        for (const test::OptionFacts& option : tool.options) {
            QStringList shown = tool.showHide;
            for (const QString& c : option.hides)
                shown.removeAll(c);
            for (int how = 0; how < 3; ++how)
                QTest::addRow("%s %s by %s", test::WindowName(tool.id), qPrintable(option.name), ways[how])
                    << tool.id << option.name << how << shown << option.hides;
        }
}

void ToolWindowsTest::optionsShowHideAndEmpty()
{
    QFETCH(WindowId, window);
    QFETCH(QString, option);
    QFETCH(int, how);
    if (Select(how) == Select::Keyboard)
        HIRAMEKI_SKIP_KEYS_WITHOUT_ACTIVE_WINDOW();
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    const WindowId id = window;
    Harness h;
    Form& form = h.Open(id);
    if (auto* cmb = FieldSize(form))
        cmb->setCurrentIndex(0);

    // Start from the other option with a pick in the boxes.
    QString other;
    for (auto* o : form.window()->findChildren<QRadioButton*>())
        if (o->objectName() != option)
            other = o->objectName();
    if (!Find<QRadioButton>(form, other)->isChecked())
        QVERIFY(SelectOption(form, other, Select::Mouse));
    Press(form);
    QVERIFY(!Texts(form, BoxesOf(id)).join(QString()).isEmpty());

    QVERIFY(SelectOption(form, option, Select(how)));
    QCOMPARE(Visible(form, shown + hidden), shown);
    QCOMPARE(Texts(form, BoxesOf(id)).join(QString()), QString());  // every box emptied, hidden ones too

    // The next press fills exactly the boxes shown.
    Press(form);
    for (const QString& b : BoxesOf(id))
        QCOMPARE(Find<QLineEdit>(form, b)->text().isEmpty(), hidden.contains(b));
}

void ToolWindowsTest::pressesGiveValidPicks_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("fieldSize");  // frmHizume only
    QTest::addColumn<int>("count");      // boxes filled
    QTest::addColumn<int>("max");
    for (const test::ToolFacts& tool : test::AllToolFacts())
        for (const test::OptionFacts& option : tool.options) {
            if (option.highest)
                QTest::addRow("%s %s", test::WindowName(tool.id), qPrintable(option.name))
                    << tool.id << option.name << 0 << option.filled << option.highest;
            else
                for (int field : {5, 18})
                    QTest::addRow("%s %s %d", test::WindowName(tool.id), qPrintable(option.name), field)
                        << tool.id << option.name << field << option.filled << field;
        }
}

void ToolWindowsTest::pressesGiveValidPicks()
{
    QFETCH(WindowId, window);
    QFETCH(QString, option);
    QFETCH(int, fieldSize);
    QFETCH(int, count);
    QFETCH(int, max);
    const WindowId id = window;
    Harness h;
    Form* opened = OpenWith(h, id, option, fieldSize);
    QVERIFY(opened);
    Form& form = *opened;
    const QStringList& boxes = BoxesOf(id);

    std::set<int> seen;
    for (int press = 0; press < 300; ++press) {
        Press(form);
        const QStringList texts = Texts(form, boxes);
        QCOMPARE(texts.mid(count).join(QString()), QString());  // boxes beyond the pick stay empty
        const QString problem = test::PickProblem(id, texts.mid(0, count), max);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        for (const QString& t : texts.mid(0, count))
            seen.insert(t.toInt());
        if (id == WindowId::frmKujiran) {
            auto* list = Find<QListWidget>(form, u"lstSortTmp"_s);
            QVERIFY(list->count() == 0 && !list->isVisible());
        }
    }
    // Over 300 presses every number of the range shows up at least once.
    QCOMPARE(int(seen.size()), id == WindowId::frmKazoe ? 10 : max);
}

void ToolWindowsTest::knownDrawsShowExactTexts_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("fieldSize");
    QTest::addColumn<QVector<float>>("draws");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("said");  // to a screen reader
    auto numbers = [](const std::vector<int>& ns, int bound) {
        QVector<float> v;
        for (int n : ns)
            v << float((n - 0.5) / bound);
        return v;
    };
    QTest::newRow("三連単 18 with redraws") << WindowId::frmHizume << "opt3ren" << 18
                                         << numbers({18, 18, 1, 1, 18, 9}, 18) << QStringList{u"18"_s, u"1"_s, u"9"_s}
                                         << u"1着 18番、2着 1番、3着 9番"_s;
    QTest::newRow("馬単 leaves txt3 empty") << WindowId::frmHizume << "optUmatan" << 7
                                        << numbers({7, 7, 3}, 7) << QStringList{u"7"_s, u"3"_s, u""_s}
                                        << u"1着 7番、2着 3番"_s;
    QTest::newRow("ロト6 sorted tokens") << WindowId::frmKujiran << "optSix" << 0
                                     << numbers({40, 7, 23, 1, 31, 15}, 43)
                                     << QStringList{u"01"_s, u"07"_s, u"15"_s, u"23"_s, u"31"_s, u"40"_s}
                                     << u"1、7、15、23、31、40"_s;
    QTest::newRow("ミニロト txt6 stays empty") << WindowId::frmKujiran << "optMini" << 0
                                         << numbers({5, 5, 5, 17, 2, 30, 11}, 31)
                                         << QStringList{u"02"_s, u"05"_s, u"11"_s, u"17"_s, u"30"_s, u""_s}
                                         << u"2、5、11、17、30"_s;
    QTest::newRow("ﾅﾝﾊﾞｰｽﾞ4 not sorted") << WindowId::frmKazoe << "opt4" << 0
                                        << QVector<float>{0.91f, 0.15f, 0.5f, 0.3f} << QStringList{u"9"_s, u"1"_s, u"5"_s, u"3"_s}
                                        << u"9、1、5、3"_s;
    QTest::newRow("ﾅﾝﾊﾞｰｽﾞ3 repeats stay") << WindowId::frmKazoe << "opt3" << 0
                                         << QVector<float>{0.71f, 0.75f, 0.79f} << QStringList{u"7"_s, u"7"_s, u"7"_s, u""_s}
                                         << u"7、7、7"_s;
}

void ToolWindowsTest::knownDrawsShowExactTexts()
{
    QFETCH(WindowId, window);
    QFETCH(QString, option);
    QFETCH(int, fieldSize);
    QFETCH(QVector<float>, draws);
    QFETCH(QStringList, texts);
    QFETCH(QString, said);
    Harness h;
    Form* opened = OpenWith(h, window, option, fieldSize);
    QVERIFY(opened);
    Form& form = *opened;
    Harness::Settle();
    FixedDraws fixed(std::vector<float>(draws.begin(), draws.end()));
    ScopedProgramDraws preset(fixed);
    Announcements heard;
    Press(form);
    QCOMPARE(Texts(form, BoxesOf(window)), texts);
    QCOMPARE(fixed.taken(), size_t(draws.size()));
    Harness::Settle();
    QCOMPARE(heard.Said(), QStringList{said});
}

void ToolWindowsTest::pickIsSaidOnce_data()
{
    test::AddToolWindowRows();
}

void ToolWindowsTest::pickIsSaidOnce()
{
    // The pick is told as a notification that comes up and goes at once,
    // after the press: the focus stays on 選択！, nothing but the boxes
    // changes on the screen, and showing the window again says nothing.
    QFETCH(WindowId, window);
    Harness h;
    Form& form = h.Open(window);
    test::FillIn(form, 1);
    Harness::Settle();
    auto* choice = Find<QPushButton>(form, u"btnChoice"_s);
    choice->setFocus();
    // The window as it stands once it is active and its focus drawn. A
    // compositor may activate it later than that (a Wayland one on a loaded
    // machine), and the window is drawn anew as it is: a press during which
    // the activation changed is measured again.
    (void)QTest::qWaitForWindowActive(form.window());
    Harness::Settle();
    for (int press = 1;; ++press) {
        ActivationWatch activation(form.window());
        const QImage before = SettledOutsideTheBoxes(form);
        Announcements heard;
        choice->click();  // not the mouse: a pointer over the button draws it lit
        QVERIFY2(heard.events.empty(), "said before the press was over");
        Harness::Settle();
        QCOMPARE(heard.Said().size(), 1);
        QCOMPARE(heard.events, Announcements::SaidOnce(heard.Said().front()));
        QCOMPARE(form.window()->focusWidget(), choice);
        if (activation.changes > 0 && press < 10)
            continue;
        // Once the press's fade has passed, the window is as it was.
        QTRY_VERIFY_WITH_TIMEOUT(OutsideTheBoxes(form) == before, 5000);
        break;
    }
    Announcements again;
    form.window()->hide();
    form.window()->show();
    Harness::Settle();
    QCOMPARE(again.Said(), QStringList());
}

void ToolWindowsTest::fieldSizeIsSaid()
{
    // Each field size as it is chosen, and the one chosen as the list takes
    // the focus, after the focus itself is told; nothing while the window
    // opens and fills the list.
    Harness h;
    Announcements opening;
    Form& form = h.Open(WindowId::frmHizume);
    Harness::Settle();
    QCOMPARE(opening.Said(), QStringList());
    auto* cmb = FieldSize(form);
    {
        Announcements heard;
        cmb->setCurrentIndex(1);
        Harness::Settle();
        QCOMPARE(heard.events, Announcements::SaidOnce(u"6頭立て"_s));
        cmb->setCurrentIndex(13);
        Harness::Settle();
        QCOMPARE(heard.Said(), (QStringList{u"6頭立て"_s, u"18頭立て"_s}));
    }
    auto* choice = Find<QPushButton>(form, u"btnChoice"_s);
    choice->setFocus(Qt::TabFocusReason);
    Harness::Settle();
    if (!QTest::qWaitForWindowActive(form.window()) || !choice->hasFocus())
        QSKIP("the focus moves only in the active window, which this platform does not give tests");
    Announcements heard;
    cmb->setFocus(Qt::BacktabFocusReason);
    // Qt tells the focus within setFocus(); the size comes after it.
    QVERIFY2(heard.events.empty(), "the size was told before the list's focus");
    Harness::Settle();
    QCOMPARE(cmb->hasFocus(), true);
    QCOMPARE(heard.Said(), QStringList{u"18頭立て"_s});
}

void ToolWindowsTest::numbersWritesEachDigitAsItIsDrawn()
{
    Harness h;
    Form& form = h.Open(WindowId::frmKazoe);
    // Before each draw, record what the boxes show.
    struct Watching final : DrawSource {
        const Form* form = nullptr;
        std::vector<QStringList> before;
        float values[4] = {0.15f, 0.25f, 0.35f, 0.45f};
        float NextDraw() override
        {
            before.push_back(Texts(*form, BoxesOf(WindowId::frmKazoe)));
            return values[before.size() - 1];
        }
    } watching;
    watching.form = &form;
    ScopedProgramDraws preset(watching);
    Press(form);
    QCOMPARE(watching.before.size(), size_t(4));
    QCOMPARE(watching.before[1], (QStringList{u"1"_s, u""_s, u""_s, u""_s}));
    QCOMPARE(watching.before[2], (QStringList{u"1"_s, u"2"_s, u""_s, u""_s}));
    QCOMPARE(watching.before[3], (QStringList{u"1"_s, u"2"_s, u"3"_s, u""_s}));
    QCOMPARE(Texts(form, BoxesOf(WindowId::frmKazoe)), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
}

void ToolWindowsTest::missingFieldSize()
{
    Harness h;
    Form& form = h.Open(WindowId::frmHizume);
    CountingDraws counting;
    ScopedProgramDraws preset(counting);
    h.answers = {QMessageBox::Ok};
    Find<QPushButton>(form, u"btnChoice"_s)->setFocus();
    Press(form);
    QCOMPARE(h.asked.size(), size_t(1));
    QCOMPARE(h.asked[0].text, QString::fromUtf8("頭数選択しぃやｺﾞﾙｧ!"));
    QCOMPARE(h.asked[0].title, QString::fromUtf8("ひらめきトリオ"));
    QCOMPARE(h.asked[0].icon, QMessageBox::Critical);
    QCOMPARE(h.asked[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(form.window()->focusWidget()->objectName(), QStringLiteral("cmbHorse"));
    QCOMPARE(counting.taken, 0);
    QCOMPARE(Texts(form, BoxesOf(WindowId::frmHizume)).join(QString()), QString());
}

void ToolWindowsTest::oldPickStaysAfterChangingFieldSize()
{
    HIRAMEKI_SKIP_KEYS_HELD_BY_ASSISTIVE_TECHNOLOGY();
    Harness h;
    Form& form = h.Open(WindowId::frmHizume);
    auto* cmb = FieldSize(form);
    cmb->setCurrentIndex(13);
    auto draws = FixedDraws::Numbers({18, 17, 16}, 18);
    {
        ScopedProgramDraws preset(draws);
        Press(form);
    }
    QTest::keyClick(cmb, Qt::Key_Home);  // choose "5" from the keyboard
    QCOMPARE(cmb->currentText(), QStringLiteral("5"));
    QCOMPARE(Texts(form, BoxesOf(WindowId::frmHizume)), (QStringList{u"18"_s, u"17"_s, u"16"_s}));
}

void ToolWindowsTest::fieldSizeListTakesNoTyping()
{
    // A list to choose from, never to type into: it has no editor, letters
    // change nothing, and typed digits never become a field size of their
    // own (a digit may only choose the listed entry it begins, as the
    // keyboard search of every choose-only list does).
    Harness h;
    Form& form = h.Open(WindowId::frmHizume);
    auto* cmb = FieldSize(form);
    QCOMPARE(form.window()->focusWidget(), cmb);
    QVERIFY(!cmb->isEditable());
    QVERIFY(cmb->lineEdit() == nullptr);
    QVERIFY(cmb->findChildren<QLineEdit*>().isEmpty());
    QStringList entries;
    for (int i = 0; i < cmb->count(); ++i)
        entries << cmb->itemText(i);

    QTest::keyClicks(cmb, u"abcXYZ"_s);
    QCOMPARE(cmb->currentIndex(), -1);
    QCOMPARE(cmb->currentText(), QString());
    for (const QString& typed : {u"99"_s, u"123"_s}) {
        if (typed != u"99"_s)
            QTest::qWait(QApplication::keyboardInputInterval() + 1);  // a fresh search for this text
        QTest::keyClicks(cmb, typed);
        QVERIFY2(cmb->currentIndex() == -1 || entries.contains(cmb->currentText()), qPrintable(cmb->currentText()));
        QCOMPARE(Texts(form, BoxesOf(WindowId::frmHizume)).join(QString()), QString());  // typing picks nothing
    }
    QStringList after;
    for (int i = 0; i < cmb->count(); ++i)
        after << cmb->itemText(i);
    QCOMPARE(after, entries);
    // What the keys left chosen is the field a pick is drawn from: runners
    // of a listed field size, none above the one shown. (A field size of 123
    // would show runners of three digits.) Where an assistive technology
    // holds the keys, they may not have arrived yet.
    for (int i = 0; i < 20 && cmb->currentIndex() != -1; ++i) {
        Press(form);
        const QString problem = test::PickProblem(WindowId::frmHizume, Texts(form, BoxesOf(WindowId::frmHizume)),
                                                  cmb->currentText().toInt());
        QVERIFY2(problem.isEmpty(), qPrintable(cmb->currentText() + u": "_s + problem));
    }
}

void ToolWindowsTest::boxesTakeNoTypingOrPaste()
{
    HIRAMEKI_SKIP_KEYS_HELD_BY_ASSISTIVE_TECHNOLOGY();
    Harness h;
    for (WindowId id : {WindowId::frmHizume, WindowId::frmKujiran, WindowId::frmKazoe}) {
        Form& form = h.Open(id);
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        for (const QString& name : BoxesOf(id)) {
            auto* box = Find<QLineEdit>(form, name);
            if (!box->isVisible())
                continue;
            box->setFocus();
            QTest::keyClicks(box, u"12"_s);
            QTest::keySequence(box, QKeySequence::Paste);
            QCOMPARE(box->text(), QString());
            QVERIFY(!box->acceptDrops());
        }
        form.Unload();
        Harness::Settle();
    }
}

void ToolWindowsTest::keyboardAlone()
{
    HIRAMEKI_SKIP_KEYS_WITHOUT_ACTIVE_WINDOW();
    // Field size with the arrow keys, 選択！ with Space, the bet with arrows.
    Harness h;
    Form& form = h.Open(WindowId::frmHizume);
    auto* cmb = FieldSize(form);
    QCOMPARE(form.window()->focusWidget(), cmb);
    QTest::keyClick(cmb, Qt::Key_Down);
    QTest::keyClick(cmb, Qt::Key_Down);
    QCOMPARE(cmb->currentText(), QStringLiteral("6"));
    auto* choice = Find<QPushButton>(form, u"btnChoice"_s);
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Space);
    QVERIFY(!Find<QLineEdit>(form, u"txt3"_s)->text().isEmpty());
    QVERIFY(SelectOption(form, u"optUmatan"_s, Select::Keyboard));
    QVERIFY(!Find(form, u"txt3"_s)->isVisible());
    // Return and Enter press the focused 選択！ too.
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Return);
    QVERIFY(!Find<QLineEdit>(form, u"txt1"_s)->text().isEmpty());
}

void ToolWindowsTest::returnAndEnterPressTheFocusedButton_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)}) {
        const char* keyName = key == Qt::Key_Return ? "Return" : key == Qt::Key_Enter ? "Enter" : "Space";
        QTest::addRow("frmMenu btnKujiran %s", keyName) << WindowId::frmMenu << u"btnKujiran"_s << key;
        QTest::addRow("frmVer cmdRtn %s", keyName) << WindowId::frmVer << u"cmdRtn"_s << key;
        for (WindowId id : test::kToolWindows)
            QTest::addRow("%s btnChoice %s", test::WindowName(id), keyName) << id << u"btnChoice"_s << key;
    }
}

void ToolWindowsTest::returnAndEnterPressTheFocusedButton()
{
    HIRAMEKI_SKIP_KEYS_WITHOUT_ACTIVE_WINDOW();
    QFETCH(WindowId, window);
    QFETCH(QString, button);
    QFETCH(int, key);
    Harness h;
    Form& form = h.Open(window);
    if (auto* cmb = FieldSize(form))
        cmb->setCurrentIndex(0);
    auto* pushed = Find<QPushButton>(form, button);
    int clicks = 0;
    QObject::connect(pushed, &QPushButton::clicked, [&clicks] { ++clicks; });
    // Only the focused button takes Return: none is the window's default.
    for (auto* focused : form.window()->findChildren<QPushButton*>()) {
        focused->setFocus();
        for (auto* b : form.window()->findChildren<QPushButton*>())
            QVERIFY2(b == focused || !b->isDefault(), qPrintable(b->objectName()));
    }
    // (The focus, and with it Qt's default button, once the window is active.)
    QVERIFY(QTest::qWaitForWindowActive(form.window()));
    pushed->setFocus();
    // Told to a screen reader as a Windows button tells itself: a button to
    // press, by its name, with no key of its own (Qt's own interface gives
    // the focused button Enter).
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(pushed);
    QCOMPARE(a->role(), QAccessible::Button);
    QCOMPARE(a->text(QAccessible::Name), pushed->text());
    QCOMPARE(a->text(QAccessible::Accelerator), QString());
    QVERIFY(a->state().focused);
    QVERIFY(a->actionInterface() && a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QTest::keyClick(pushed, Qt::Key(key));
    Harness::Settle();
    QCOMPARE(clicks, 1);
    QVERIFY(h.asked.empty());
}

void ToolWindowsTest::returnElsewhereDoesNothing_data()
{
    test::AddToolWindowRows();
}

void ToolWindowsTest::returnElsewhereDoesNothing()
{
    HIRAMEKI_SKIP_KEYS_WITHOUT_ACTIVE_WINDOW();
    // On an option, a box or the field size list, Return neither picks nor
    // switches nor asks.
    QFETCH(WindowId, window);
    Harness h;
    Form& form = h.Open(window);
    auto* choice = Find<QPushButton>(form, u"btnChoice"_s);
    int clicks = 0;
    QObject::connect(choice, &QPushButton::clicked, [&clicks] { ++clicks; });
    QPointer<QMainWindow> shown = form.window();
    for (QWidget* w : form.window()->centralWidget()->findChildren<QWidget*>()) {
        if (qobject_cast<QPushButton*>(w) || !w->isVisible() || w->focusPolicy() == Qt::NoFocus)
            continue;
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Enter);
        Harness::Settle();
        QVERIFY2(clicks == 0 && h.OnlyLoaded() == &form && form.window() == shown, qPrintable(w->objectName()));
    }
    QCOMPARE(Texts(form, BoxesOf(window)).join(QString()), QString());
    QVERIFY(h.asked.empty());
}

void ToolWindowsTest::tabLandsOnTheSelectedOption_data()
{
    test::AddToolWindowRows();
}

void ToolWindowsTest::tabLandsOnTheSelectedOption()
{
    HIRAMEKI_SKIP_KEYS_WITHOUT_ACTIVE_WINDOW();
    // Round the window with Tab and with Shift+Tab: the option group is met
    // once, at its selected option, whichever option was selected last and
    // however (by Load, the arrows, the mouse).
    QFETCH(WindowId, window);
    Harness h;
    Form& form = h.Open(window);
    QMainWindow* w = form.window();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const test::ToolFacts& tool = *test::FactsOf(window);
    auto roundTrip = [&](Qt::Key key) {
        QStringList met;
        const QWidget* start = w->focusWidget();
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(w->focusWidget(), key);
            met << w->focusWidget()->objectName();
            if (w->focusWidget() == start)
                break;
        }
        return met;
    };
    auto checkRound = [&](const QString& selected, const QString& when) {
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            const QStringList met = roundTrip(key);
            bool otherMet = false;
            for (const test::OptionFacts* other : tool.Others(selected))
                otherMet = otherMet || met.contains(other->name);
            QVERIFY2(met.count(selected) == 1 && !otherMet, qPrintable(when + u": "_s + met.join(u' ')));
        }
    };
    if (auto* cmb = FieldSize(form))
        cmb->setCurrentIndex(0);
    const QString first = tool.Default().name;
    // After Load: the focus is on the selected option or reaches it first.
    if (qobject_cast<QRadioButton*>(w->focusWidget()))
        QCOMPARE(w->focusWidget()->objectName(), first);
    checkRound(first, u"after Load"_s);
    for (const test::OptionFacts* other : tool.Others(first)) {
        QVERIFY(SelectOption(form, other->name, Select::Keyboard));
        checkRound(other->name, u"after the arrows to "_s + other->name);
    }
    QVERIFY(SelectOption(form, first, Select::Mouse));
    checkRound(first, u"after the mouse"_s);
    // A press on another option that is not a click (dragged off) takes
    // the focus but not the selection; Tab still comes back to the selection.
    auto* unselected = Find<QRadioButton>(form, tool.Others(first).front()->name);
    QTest::mousePress(unselected, Qt::LeftButton);
    QTest::mouseRelease(unselected, Qt::LeftButton, {}, QPoint(-50, -50));
    QVERIFY(Find<QRadioButton>(form, first)->isChecked());
    QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
    checkRound(first, u"after a press dragged off"_s);
}

// In the accessibility tree the label that names the option group is the
// label of the selected option, the one Tab lands on, and of no other: a
// screen reader says the group's name on arriving in it.
void ToolWindowsTest::resultBoxesAreNamedInReadingOrder_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<bool>("dashesBetween");  // a ― between each two boxes
    QTest::newRow("frmHizume") << WindowId::frmHizume << true;
    QTest::newRow("frmKujiran") << WindowId::frmKujiran << false;
    QTest::newRow("frmKazoe") << WindowId::frmKazoe << false;
}

void ToolWindowsTest::resultBoxesAreNamedInReadingOrder()
{
    // Each result box has a name of its own, numbered as a reader meets the
    // boxes: from the left, the first box's name says 1, the next 2, and so
    // on. The names are read as an assistive technology gets them, through
    // the accessibility interface. The boxes stand in one row, on ひづめっこ
    // with a ― between each two.
    QFETCH(WindowId, window);
    QFETCH(bool, dashesBetween);
    Harness h;
    Form& form = h.Open(window);
    std::vector<QWidget*> row;
    for (QWidget* w : form.window()->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* label = qobject_cast<QLabel*>(w);
        if (qobject_cast<QLineEdit*>(w) || (label && label->text() == u"―"_s))
            row.push_back(w);
    }
    std::sort(row.begin(), row.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    QString kinds;  // B a box, - a dash, from the left
    QStringList names;
    for (QWidget* w : row) {
        QVERIFY2(w->y() < row.front()->y() + row.front()->height() && row.front()->y() < w->y() + w->height(),
                 qPrintable(w->objectName() + u" stands outside the row of boxes"_s));
        if (!qobject_cast<QLineEdit*>(w)) {
            kinds += u'-';
            continue;
        }
        kinds += u'B';
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(w);
        QVERIFY(reader);
        const QString name = reader->text(QAccessible::Name);
        const QRegularExpressionMatch number = QRegularExpression(u"\\d+"_s).match(name);
        QVERIFY2(number.hasMatch() && number.captured().toInt() == int(names.size()) + 1,
                 qPrintable(u"box %1 from the left (%2) is called '%3'"_s.arg(names.size() + 1)
                                .arg(w->objectName(), name)));
        QVERIFY2(!names.contains(name), qPrintable(u"two boxes are called '%1'"_s.arg(name)));
        names << name;
    }
    QCOMPARE(names.size(), test::FactsOf(window)->boxes.size());
    const QString expected = dashesBetween ? QStringList(names.size(), u"B"_s).join(u'-') : QString(names.size(), u'B');
    QCOMPARE(kinds, expected);
}

void ToolWindowsTest::groupLabelLabelsTheSelectedOption()
{
    QFETCH(WindowId, window);
    const QString groupLabel = window == WindowId::frmHizume ? u"Label2"_s : u"lblType"_s;
    Harness h;
    Form& form = h.Open(window);
    const auto& options = test::FactsOf(window)->options;
    // The default as the window opens, then each of the others, then the
    // default again.
    std::vector<QString> selections{options.front().name};
    for (const test::OptionFacts& o : options)
        selections.push_back(o.name);
    for (const QString& selected : selections) {
        QVERIFY(SelectOption(form, selected, Select::Mouse));
        for (const test::OptionFacts& o : options) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Find<QRadioButton>(form, o.name));
            QStringList labels;
            for (const auto& [other, relation] : a->relations(QAccessible::Label))
                labels << other->object()->objectName();
            QVERIFY2(labels.contains(groupLabel) == (o.name == selected),
                     qPrintable(u"%1 selected: %2 is labelled by %3"_s.arg(selected, o.name, labels.join(u", "_s))));
        }
    }
}

void ToolWindowsTest::focusIsShownWhenOpenedByKeyboard()
{
    HIRAMEKI_SKIP_KEYS_WITHOUT_ACTIVE_WINDOW();
    // Opened by a key (Space on a button, a menu item by the keyboard), a
    // window draws its focus at once; opened by the mouse, from the first key
    // that moves the focus.
    Harness h;
    h.shell->Start();
    Harness::Settle();
    auto cue = [](const Form& form) {
        QStyleOption option;
        option.initFrom(form.window()->focusWidget());
        return bool(option.state & QStyle::State_KeyboardFocusChange);
    };
    Form& menu = *h.OnlyLoaded();
    QTest::mouseClick(Find<QPushButton>(menu, u"btnKazoe"_s), Qt::LeftButton);
    Harness::Settle();
    Form& kazoe = *h.OnlyLoaded();
    QVERIFY(QTest::qWaitForWindowActive(kazoe.window()));
    QVERIFY(!cue(kazoe));
    QTest::keyClick(kazoe.window()->focusWidget(), Qt::Key_Tab);
    QVERIFY(cue(kazoe));

    // The menu by the keyboard: Alt, Down, Down (past the greyed item), Return.
    QTest::keyClick(kazoe.window(), Qt::Key_Alt);
    auto* bar = qobject_cast<QMenuBar*>(kazoe.window()->menuWidget());
    QTRY_VERIFY(bar->activeAction() != nullptr);
    QTest::keyClick(bar, Qt::Key_Down);
    auto* popup = Find<QMenu>(kazoe, u"Men_Men"_s);
    QTRY_VERIFY(popup->isVisible());
    QTest::keyClick(popup, Qt::Key_Return);  // ひづめっこ
    QTRY_VERIFY(h.OnlyLoaded() && h.OnlyLoaded()->id() == WindowId::frmHizume);
    Form& hizume = *h.OnlyLoaded();
    QVERIFY(QTest::qWaitForWindowActive(hizume.window()));
    QVERIFY(cue(hizume));
}

void ToolWindowsTest::altHighlightsTheFirstMenuTitle()
{
    HIRAMEKI_SKIP_KEYS_WITHOUT_ACTIVE_WINDOW();
    // After Alt the first menu title looks chosen, in whatever way the style
    // draws a chosen title: Fusion fills it, Windows' style frames it, so at
    // least a tenth of its pixels change.
    Harness h;
    Form& form = h.Open(WindowId::frmKujiran);
    QMainWindow* w = form.window();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* bar = qobject_cast<QMenuBar*>(w->menuWidget());
    const QRect title = bar->actionGeometry(bar->actions().front());
    const QImage before = bar->grab(title).toImage();
    QTest::keyClick(w, Qt::Key_Alt);
    QTRY_VERIFY(bar->activeAction() == bar->actions().front());
    const QImage after = bar->grab(title).toImage();
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    QVERIFY2(changed > before.width() * before.height() / 10,
             qPrintable(u"メニュー looks the same after Alt: %1 of %2 pixels changed"_s.arg(changed).arg(before.width() * before.height())));
    QTest::keyClick(bar, Qt::Key_Escape);
}

void ToolWindowsTest::keyboardReachesTheMenu()
{
    HIRAMEKI_SKIP_KEYS_WITHOUT_ACTIVE_WINDOW();
    // Alt highlights メニュー, Down opens it; ひづめっこ is greyed and skipped.
    Harness h;
    Form& form = h.Open(WindowId::frmHizume);
    QMainWindow* w = form.window();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_Alt);
    auto* bar = qobject_cast<QMenuBar*>(w->menuWidget());
    QTRY_VERIFY(bar->activeAction() != nullptr);
    QTest::keyClick(bar, Qt::Key_Down);
    auto* menu = Find<QMenu>(form, u"Men_Men"_s);
    QTRY_VERIFY(menu->isVisible());
    // Fusion skips the greyed ひづめっこ; Windows' style lets it be chosen too.
    if (menu->activeAction() && !menu->activeAction()->isEnabled())
        QTest::keyClick(menu, Qt::Key_Down);
    QTRY_COMPARE(menu->activeAction()->objectName(), QStringLiteral("Men_Kujiran"));
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(h.OnlyLoaded() && h.OnlyLoaded()->id() == WindowId::frmKujiran);
}

void ToolWindowsTest::sortedListAdapter()
{
    QListWidget list;
    list.setSortingEnabled(true);
    ListWidgetTokenList sorter(&list);
    for (int n : {31, 7, 43, 10, 1})
        sorter.Add(TokenText(static_cast<std::int16_t>(n)));
    QCOMPARE(list.item(0)->text(), u"01"_s);  // the list itself keeps them in order
    QCOMPARE(sorter.ItemAt(0).String(), std::string("01"));
    QCOMPARE(sorter.ItemAt(1).String(), std::string("07"));
    QCOMPARE(sorter.ItemAt(2).String(), std::string("10"));
    QCOMPARE(sorter.ItemAt(4).String(), std::string("43"));
    sorter.Clear();
    QCOMPARE(list.count(), 0);
}


void ToolWindowsTest::rapidPresses_data()
{
    test::AddToolWindowRows();
}

void ToolWindowsTest::rapidPresses()
{
    // 1,000 clicks queued at once: each press writes a whole pick, and the
    // boxes end with the last one, nothing stale or mixed.
    QFETCH(WindowId, window);
    const WindowId id = window;
    const test::OptionFacts& option = test::FactsOf(id)->Default();
    const int count = option.filled;
    Harness h;
    Form* opened = OpenWith(h, id, option.name, 18);
    QVERIFY(opened);
    Form& form = *opened;
    auto* choice = Find<QPushButton>(form, u"btnChoice"_s);
    const QStringList boxes = BoxesOf(id).mid(0, count);

    // Connected after the window's own handler, so it sees each press's result.
    std::vector<QStringList> picks;
    QObject::connect(choice, &QPushButton::clicked, choice, [&] { picks.push_back(Texts(form, boxes)); });
    const QPoint centre = choice->rect().center();
    for (int i = 0; i < 1000; ++i) {
        QCoreApplication::postEvent(choice, new QMouseEvent(QEvent::MouseButtonPress, centre, choice->mapToGlobal(centre),
                                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(choice, new QMouseEvent(QEvent::MouseButtonRelease, centre, choice->mapToGlobal(centre),
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
    Harness::Settle();

    QCOMPARE(int(picks.size()), 1000);
    for (const QStringList& p : picks) {
        const QString problem = test::PickProblem(id, p, option.highest ? option.highest : 18);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    QCOMPARE(Texts(form, boxes), picks.back());
    QCOMPARE(Texts(form, BoxesOf(id)).mid(count).join(QString()), QString());
}

HIRAMEKI_TEST_MAIN(ToolWindowsTest)
#include "test_toolwindows.moc"
