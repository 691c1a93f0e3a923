// Model-based random walks through the real windows. The model says which
// window is loaded, its option, its field size, which boxes are shown and
// whether they hold a pick; after every event a user can cause, the real
// widgets are checked against it. Set HIRAMEKI_WALK_SEED to replay a walk.
#include "gui_harness.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <random>
#include <set>

using namespace hirameki;
using namespace Qt::StringLiterals;
using hirameki::test::Harness;

namespace {

// The expected state, kept apart from the widgets: randomWalks updates it beside each event, and
// Check compares the two afterwards. A new kind of event needs its effect written here as well, or
// the next Check reports a difference.
struct Model {
    WindowId window = WindowId::frmMenu;
    QString option;
    int fieldSize = 0;     // 0: none chosen
    bool picked = false;   // the boxes hold the pick of the last press
    // Kept apart from fieldSize because the boxes go on showing the old pick when the field size
    // changes. Press with 8 chosen, then choose 16: fieldSize is 16, pickedField stays 8, and the
    // pick is still judged against 8.
    int pickedField = 0;   // the field size of that press

    // The full reset comes first, so no field size or pick carries over from the window before. A
    // window without tool facts keeps an empty option.
    void Load(WindowId id)
    {
        *this = Model{};
        window = id;
        if (const test::ToolFacts* tool = test::FactsOf(id))
            option = tool->Default().name;
    }
};

QString Name(WindowId id)
{
    return QString::fromLatin1(test::WindowName(id));
}

// What the real windows show, for "Cancel changes nothing".
QStringList Snapshot(const Form& form)
{
    // The window's name goes in first, so a switch to another window also counts as a change.
    QStringList s{Name(form.id())};
    for (auto* w : form.window()->centralWidget()->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show if its window did, so the entry depends
        // on the widget's own hiding and not on the state of the window.
        QString v = w->objectName() + (w->isVisibleTo(form.window()) ? u""_s : u" hidden"_s);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            v += u"="_s + e->text();
        if (auto* r = qobject_cast<QRadioButton*>(w))
            v += r->isChecked() ? u" on"_s : u" off"_s;
        if (auto* c = qobject_cast<QComboBox*>(w))
            v += u"="_s + QString::number(c->currentIndex());
        s << v;
    }
    return s;
}

// The class of the control that has the focus within a window.
QString FocusKind(QWidget* window)
{
    // Takes either a window, whose remembered focus widget is looked up, or a single control,
    // which is named itself. The walk uses the first for coverage and the second to log a control
    // that has no object name.
    QWidget* f = window->isWindow() ? window->focusWidget() : window;
    return f ? QString::fromLatin1(f->metaObject()->className()) : u"nothing"_s;
}

// The real widgets against the model; an empty text when they agree.
QString Check(const Harness& h, const Model& m)
{
    Form* form = h.OnlyLoaded();
    if (!form)
        return u"%1 windows loaded"_s.arg(h.shell->LoadedForms().size());
    if (form->id() != m.window)
        return u"loaded "_s + Name(form->id()) + u", model says "_s + Name(m.window);
    if (Harness::VisibleWindows() != 1)
        return u"%1 windows on the screen"_s.arg(Harness::VisibleWindows());
    QMainWindow* w = form->window();
    if (!w->isVisible() || !test::IsCentred(w))
        return u"window not shown centred"_s;
    const test::ToolFacts* tool = test::FactsOf(m.window);
    // Without tool facts there are no options or boxes to compare, so the general window checks
    // above are all that applies.
    if (!tool)
        return {};

    int checked = 0;
    for (const test::OptionFacts& o : tool->options)
        if (test::Find<QRadioButton>(*form, o.name)->isChecked()) {
            ++checked;
            if (o.name != m.option)
                return o.name + u" selected, model says "_s + m.option;
        }
    // A selected option other than the model's has already returned inside the loop, so this
    // mainly catches the case where none is selected.
    if (checked != 1)
        return u"%1 options selected"_s.arg(checked);
    // Index 0 stands for a field of 5, so index 13 is 18. With nothing chosen the index is -1,
    // which gives 4, and the model's 0 is turned into 4 to match.
    if (m.window == WindowId::frmHizume
        && test::Find<QComboBox>(*form, u"cmbHorse"_s)->currentIndex() + 5 != (m.fieldSize ? m.fieldSize : 4))
        return u"field size differs"_s;
    if (m.window == WindowId::frmKujiran) {
        auto* list = test::Find<QListWidget>(*form, u"lstSortTmp"_s);
        if (list->isVisible() || list->count() != 0)
            return u"lstSortTmp shown or not empty"_s;
    }

    const test::OptionFacts& option = tool->Option(m.option);
    // Being visible and being in the hides list must be opposites, so equal values are the error:
    // shown though hidden by the option, or hidden though not listed.
    for (const QString& c : tool->showHide)
        if (test::Find(*form, c)->isVisible() == option.hides.contains(c))
            return c + (option.hides.contains(c) ? u" shown"_s : u" hidden"_s);

    // With no pick the count is 0 and every box must be empty. With filled at 3 and five boxes,
    // the first three texts go into pick and the last two must be empty. An empty text among the
    // first three is not caught here but passed on to PickProblem.
    const int count = m.picked ? option.filled : 0;
    QStringList pick;
    for (int k = 0; k < tool->boxes.size(); ++k) {
        const QString t = test::Find<QLineEdit>(*form, tool->boxes[k])->text();
        if (k < count)
            pick << t;
        else if (!t.isEmpty())
            return tool->boxes[k] + u" should be empty, shows "_s + t;
    }
    // An option's own highest number wins; where it is 0, the field size at the time of the press
    // is the limit.
    return test::PickProblem(m.window, pick, option.highest ? option.highest : m.pickedField);
}

}  // namespace

class WalkTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::SetUpOnce(); }
    void randomWalks();
};

void WalkTest::randomWalks()
{
    // One generator feeds all the walks in turn, so replaying a failure in walk 7 runs walks 0 to
    // 6 again first.
    const quint64 seed = qEnvironmentVariableIsSet("HIRAMEKI_WALK_SEED")
                             ? qEnvironmentVariable("HIRAMEKI_WALK_SEED").toULongLong()
                             : std::random_device{}();
    // A small number may end the run before the focus kinds demanded at the end have all been met,
    // and that fails the test. Text that is not a number reads as 0, so no walk runs.
    const long target = qEnvironmentVariableIsSet("HIRAMEKI_WALK_EVENTS")
                            ? qEnvironmentVariable("HIRAMEKI_WALK_EVENTS").toLong()
                            : 20000;
    qInfo("walk seed %llu (replay with HIRAMEKI_WALK_SEED=%llu)", seed, seed);
    std::mt19937_64 random(seed);
    // Gives 0 to n - 1, so n must be at least 1. The standard leaves the distribution's algorithm
    // to the library, so a seed is sure to replay only with the same standard library.
    auto pick = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };

    long events = 0;
    int walk = 0;
    std::set<QString> switchedFrom;  // the kinds of control focused when a window went
    // The target is tested between walks only, so the last walk runs to its end and the total may
    // pass the target.
    for (; events < target; ++walk) {
        Harness h;
        Model m;
        QStringList log;
        // The log is captured by reference and each event is logged before it acts, so the last
        // entry is the event that failed. The log and the reason go in through one arg call, so a
        // percent sign in the log is not taken for a place marker.
        auto fail = [&](const QString& why) {
            return u"walk %1 of seed %2, after: %3\n  %4"_s.arg(walk).arg(seed).arg(log.join(u", "_s), why);
        };
        h.shell->Start();
        Harness::Settle();
        m.Load(WindowId::frmMenu);
        if (QString e = Check(h, m); !e.isEmpty())
            QFAIL(qPrintable(fail(e)));

        // From 20 to 79 steps.
        const int length = 20 + pick(60);
        for (int step = 0; step < length; ++step, ++events) {
            Form& form = *h.OnlyLoaded();
            QMainWindow* w = form.window();

            // Everything a user can click here: buttons, options, menu items
            // (disabled ones too: they must do nothing), and the field size.
            QStringList choices;
            for (auto* b : w->centralWidget()->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->isEnabled())
                    choices << b->objectName();
            // Entries that open a submenu are left out, since they hold a menu and are no command
            // themselves.
            for (auto* a : w->findChildren<QAction*>())
                if (a->objectName().startsWith(u"Men_"_s) && !a->menu())
                    choices << a->objectName();
            if (m.window == WindowId::frmHizume)
                choices << u"cmbHorse"_s << u"cmbHorse"_s;
            // Entered twice to double the odds: with ten other entries, focus comes up 2 times in
            // 12. It also keeps the list from being empty, which pick needs.
            choices << u"focus"_s << u"focus"_s;
            choices.sort();  // replayable whatever order Qt keeps its children in
            const QString control = choices[pick(int(choices.size()))];

            // Both are taken before the event, because the event may take the window away.
            const QStringList before = Snapshot(form);
            const QString focusedBefore = FocusKind(w);
            bool expectUnchanged = false;
            if (control == u"focus"_s) {
                // The focus on any control, the menu bar included, as the
                // keyboard or an assistive technology puts it there.
                QList<QWidget*> takers{w->menuBar()};
                // The menu bar is added by hand above because it lies outside the central widget.
                // The rest must be visible, enabled and reachable by Tab.
                for (auto* c : w->centralWidget()->findChildren<QWidget*>())
                    if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus))
                        takers << c;
                std::sort(takers.begin(), takers.end(),
                          [](auto* a, auto* b) { return a->objectName() < b->objectName(); });
                QWidget* taker = takers[pick(int(takers.size()))];
                log << u"focus "_s + (taker->objectName().isEmpty() ? FocusKind(taker) : taker->objectName());
                taker->setFocus(Qt::TabFocusReason);
                // Snapshot does not record the focus, so moving it must leave the texts,
                // selections and visibility as they were. A radio button that became selected
                // merely by getting the focus would fail here.
                expectUnchanged = true;
            } else if (control == u"cmbHorse"_s) {
                const int index = pick(14);
                log << u"cmbHorse=%1"_s.arg(index + 5);
                test::Find<QComboBox>(form, u"cmbHorse"_s)->setCurrentIndex(index);
                m.fieldSize = index + 5;
            } else if (auto* item = qobject_cast<QAction*>(test::Find<QObject>(form, control))) {
                log << control;
                // Read before the trigger, which may destroy the item along with its window.
                const bool enabled = item->isEnabled();
                // The answer has to be waiting before the trigger. Within the steps it is always
                // Cancel, so the walk goes on; OK is kept for the end of the walk.
                if (control == u"Men_End"_s)
                    h.answers = {QMessageBox::Cancel};
                item->trigger();
                if (!enabled || control == u"Men_End"_s)
                    expectUnchanged = true;
                else if (auto target = test::SwitchTarget(m.window, control))
                    m.Load(*target);
            } else {
                log << control;
                auto* button = test::Find<QAbstractButton>(form, control);
                if (control == u"btnEnd"_s)
                    h.answers = {QMessageBox::Cancel};
                // Worked out before the click, since a message box is expected in this case and
                // its answer must be ready. The press then counts as no pick.
                const bool hizumeWithoutField = m.window == WindowId::frmHizume && control == u"btnChoice"_s && !m.fieldSize;
                if (hizumeWithoutField)
                    h.answers = {QMessageBox::Ok};
                // The button may be gone after this click, so the code below goes by the control's
                // name and the model.
                QTest::mouseClick(button, Qt::LeftButton);
                if (control == u"btnEnd"_s || hizumeWithoutField) {
                    expectUnchanged = true;
                } else if (control == u"btnChoice"_s) {
                    m.picked = true;
                    // Stays 0 in windows where no field size was chosen.
                    m.pickedField = m.fieldSize;
                } else if (const test::ToolFacts* tool = test::FactsOf(m.window);
                           tool && std::any_of(tool->options.begin(), tool->options.end(),
                                               [&](const test::OptionFacts& o) { return o.name == control; })) {
                    if (m.option != control) {  // a click on the selected option changes nothing
                        m.option = control;
                        // Choosing another option empties the boxes, so Check expects no pick
                        // until the next press.
                        m.picked = false;
                    }
                } else if (auto target = test::SwitchTarget(m.window, control)) {
                    m.Load(*target);
                }
            }
            Harness::Settle();
            // The form may no longer exist here, so only its address is compared and nothing is
            // read through it.
            if (h.OnlyLoaded() && h.OnlyLoaded() != &form)
                switchedFrom.insert(focusedBefore);
            // An answer still in the list means that the box it was meant for did not appear.
            if (h.unexpectedBox || !h.answers.empty())
                QFAIL(qPrintable(fail(h.unexpectedBox ? u"a message box came unasked"_s : u"an expected box did not come"_s)));
            // Must come before the snapshot comparison: it returns an error unless exactly one
            // window is loaded, and the comparison then dereferences that window.
            if (QString e = Check(h, m); !e.isEmpty())
                QFAIL(qPrintable(fail(e)));
            if (expectUnchanged && Snapshot(*h.OnlyLoaded()) != before)
                QFAIL(qPrintable(fail(u"changed although it should not"_s)));
        }

        // The end: 終了 answered OK where there is one, else the frame.
        Form& form = *h.OnlyLoaded();
        // frmVer is not asked for a Men_End item and is closed by its frame. The other windows end
        // either way with equal odds.
        QAction* end = m.window == WindowId::frmVer ? nullptr : test::Find<QAction>(form, u"Men_End"_s);
        if (end && pick(2) == 0) {
            log << u"Men_End OK"_s;
            h.answers = {QMessageBox::Ok};
            end->trigger();
        } else {
            log << u"close"_s;
            form.window()->close();
        }
        Harness::Settle();
        // The ending counts as an event too, so a walk adds 21 to 80 to the total.
        ++events;
        if (!h.shell->LoadedForms().empty() || Harness::VisibleWindows() != 0)
            QFAIL(qPrintable(fail(u"a window is left after the end"_s)));
    }
    qInfo("%d walks, %ld events of the %ld asked for, seed %llu", walk, events, target, seed);
    // A window goes while its focus is on any kind of control: the focus
    // leaves each kind as its window is destroyed.
    for (const QString& kind : {u"QComboBox"_s, u"QRadioButton"_s, u"QLineEdit"_s, u"QPushButton"_s, u"QMenuBar"_s})
        QVERIFY2(switchedFrom.contains(kind), qPrintable(u"no switch with the focus on a "_s + kind));
}

HIRAMEKI_TEST_MAIN(WalkTest)
#include "test_walk.moc"
