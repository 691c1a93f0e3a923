// Model-based random walks through the real windows. The model says which
// window is loaded, its option, its field size, which boxes are shown and
// whether they hold a pick; after every event a user can cause, the real
// widgets are checked against it. Set HIRAMEKI_WALK_SEED to replay a walk.
#include "gui_harness.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <random>
#include <set>

using namespace hirameki;
using hirameki::test::Harness;

namespace {

// What the design says about each window, as the model needs it.
struct WindowModel {
    QStringList options;  // empty for frmMenu and frmVer
    QString defaultOption;
    QStringList boxes;
    std::map<QString, QStringList> hiddenWith;  // option -> controls it hides
    std::map<QString, int> picked;              // option -> boxes a press fills
};

const std::map<WindowId, WindowModel>& Windows()
{
    static const std::map<WindowId, WindowModel> windows{
        {WindowId::frmMenu, {}},
        {WindowId::frmVer, {}},
        {WindowId::frmHizume,
         {{"opt3ren", "optUmatan"}, "opt3ren", {"txt1", "txt2", "txt3"},
          {{"opt3ren", {}}, {"optUmatan", {"txt3", "lblHifun2"}}}, {{"opt3ren", 3}, {"optUmatan", 2}}}},
        {WindowId::frmKujiran,
         {{"optSix", "optMini"}, "optSix", {"txt1", "txt2", "txt3", "txt4", "txt5", "txt6"},
          {{"optSix", {}}, {"optMini", {"txt6"}}}, {{"optSix", 6}, {"optMini", 5}}}},
        {WindowId::frmKazoe,
         {{"opt4", "opt3"}, "opt4", {"txt1", "txt2", "txt3", "txt4"},
          {{"opt4", {}}, {"opt3", {"txt4"}}}, {{"opt4", 4}, {"opt3", 3}}}},
    };
    return windows;
}

// Where each button and menu item leads: a window, or the exit question.
std::optional<WindowId> SwitchTarget(WindowId from, const QString& control)
{
    static const std::map<QString, WindowId> tools{
        {"btnHizume", WindowId::frmHizume}, {"Men_Hizume", WindowId::frmHizume},
        {"btnKujiran", WindowId::frmKujiran}, {"Men_Kujiran", WindowId::frmKujiran},
        {"btnKazoe", WindowId::frmKazoe}, {"Men_Kazoe", WindowId::frmKazoe},
        {"Men_Ver", WindowId::frmVer},
    };
    if (from == WindowId::frmVer && control == "cmdRtn")
        return WindowId::frmMenu;
    if (auto it = tools.find(control); it != tools.end())
        return it->second;
    return std::nullopt;
}

struct Model {
    WindowId window = WindowId::frmMenu;
    QString option;
    int fieldSize = 0;     // 0: none chosen
    bool picked = false;   // the boxes hold the pick of the last press
    int pickedField = 0;   // the field size of that press

    void Load(WindowId id)
    {
        *this = Model{};
        window = id;
        option = Windows().at(id).defaultOption;
    }
};

QString Name(WindowId id)
{
    return QString::fromLatin1(test::WindowName(id));
}

// What the real windows show, for "Cancel changes nothing".
QStringList Snapshot(const Form& form)
{
    QStringList s{Name(form.id())};
    for (auto* w : form.window()->centralWidget()->findChildren<QWidget*>()) {
        QString v = w->objectName() + (w->isVisibleTo(form.window()) ? "" : " hidden");
        if (auto* e = qobject_cast<QLineEdit*>(w))
            v += "=" + e->text();
        if (auto* r = qobject_cast<QRadioButton*>(w))
            v += r->isChecked() ? " on" : " off";
        if (auto* c = qobject_cast<QComboBox*>(w))
            v += "=" + QString::number(c->currentIndex());
        s << v;
    }
    return s;
}

// The real widgets against the model; an empty text when they agree.
QString Check(const Harness& h, const Model& m)
{
    Form* form = h.OnlyLoaded();
    if (!form)
        return QString("%1 windows loaded").arg(h.shell->LoadedForms().size());
    if (form->id() != m.window)
        return "loaded " + Name(form->id()) + ", model says " + Name(m.window);
    if (Harness::VisibleWindows() != 1)
        return QString("%1 windows on the screen").arg(Harness::VisibleWindows());
    QMainWindow* w = form->window();
    if (!w->isVisible() || !test::IsCentred(w))
        return "window not shown centred";
    const WindowModel& wm = Windows().at(m.window);
    if (wm.options.isEmpty())
        return {};

    int checked = 0;
    for (const QString& o : wm.options)
        if (w->findChild<QRadioButton*>(o)->isChecked()) {
            ++checked;
            if (o != m.option)
                return o + " selected, model says " + m.option;
        }
    if (checked != 1)
        return QString("%1 options selected").arg(checked);
    if (auto* cmb = w->findChild<QComboBox*>("cmbHorse"); cmb && cmb->currentIndex() + 5 != (m.fieldSize ? m.fieldSize : 4))
        return "field size differs";
    if (auto* list = w->findChild<QListWidget*>("lstSortTmp"); list && (list->isVisible() || list->count() != 0))
        return "lstSortTmp shown or not empty";

    const QStringList& hidden = wm.hiddenWith.at(m.option);
    for (const QString& b : wm.boxes + QStringList{"lblHifun1", "lblHifun2"}) {
        auto* c = w->findChild<QWidget*>(b);
        if (c && c->isVisible() == hidden.contains(b))
            return b + (hidden.contains(b) ? " shown" : " hidden");
    }

    const int count = m.picked ? wm.picked.at(m.option) : 0;
    QStringList pick;
    for (int k = 0; k < wm.boxes.size(); ++k) {
        const QString t = w->findChild<QLineEdit*>(wm.boxes[k])->text();
        if (k < count)
            pick << t;
        else if (!t.isEmpty())
            return wm.boxes[k] + " should be empty, shows " + t;
    }
    const int max = m.window == WindowId::frmHizume ? m.pickedField : m.option == "optSix" ? 43 : 31;
    return test::PickProblem(m.window, pick, max);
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
    const quint64 seed = qEnvironmentVariableIsSet("HIRAMEKI_WALK_SEED")
                             ? qEnvironmentVariable("HIRAMEKI_WALK_SEED").toULongLong()
                             : std::random_device{}();
    const long target = qEnvironmentVariableIsSet("HIRAMEKI_WALK_EVENTS")
                            ? qEnvironmentVariable("HIRAMEKI_WALK_EVENTS").toLong()
                            : 20000;
    qInfo("walk seed %llu (replay with HIRAMEKI_WALK_SEED=%llu)", seed, seed);
    std::mt19937_64 random(seed);
    auto pick = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };

    long events = 0;
    int walk = 0;
    for (; events < target; ++walk) {
        Harness h;
        Model m;
        QStringList log;
        auto fail = [&](const QString& why) {
            return QString("walk %1 of seed %2, after: %3\n  %4").arg(walk).arg(seed).arg(log.join(", "), why);
        };
        h.shell->Start();
        Harness::Settle();
        m.Load(WindowId::frmMenu);
        if (QString e = Check(h, m); !e.isEmpty())
            QFAIL(qPrintable(fail(e)));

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
            for (auto* a : w->findChildren<QAction*>())
                if (a->objectName().startsWith("Men_") && !a->menu())
                    choices << a->objectName();
            if (w->findChild<QComboBox*>("cmbHorse"))
                choices << "cmbHorse" << "cmbHorse";
            choices.sort();  // replayable whatever order Qt keeps its children in
            const QString control = choices[pick(int(choices.size()))];

            const QStringList before = Snapshot(form);
            bool expectUnchanged = false;
            if (control == "cmbHorse") {
                const int index = pick(14);
                log << QString("cmbHorse=%1").arg(index + 5);
                w->findChild<QComboBox*>("cmbHorse")->setCurrentIndex(index);
                m.fieldSize = index + 5;
            } else if (auto* item = w->findChild<QAction*>(control)) {
                log << control;
                const bool enabled = item->isEnabled();
                if (control == "Men_End")
                    h.answers = {QMessageBox::Cancel};
                item->trigger();
                if (!enabled || control == "Men_End")
                    expectUnchanged = true;
                else if (auto target = SwitchTarget(m.window, control))
                    m.Load(*target);
            } else {
                log << control;
                auto* button = w->findChild<QAbstractButton*>(control);
                if (control == "btnEnd")
                    h.answers = {QMessageBox::Cancel};
                const bool hizumeWithoutField = m.window == WindowId::frmHizume && control == "btnChoice" && !m.fieldSize;
                if (hizumeWithoutField)
                    h.answers = {QMessageBox::Ok};
                QTest::mouseClick(button, Qt::LeftButton);
                if (control == "btnEnd" || hizumeWithoutField) {
                    expectUnchanged = true;
                } else if (control == "btnChoice") {
                    m.picked = true;
                    m.pickedField = m.fieldSize;
                } else if (Windows().at(m.window).options.contains(control)) {
                    if (m.option != control) {  // a click on the selected option changes nothing
                        m.option = control;
                        m.picked = false;
                    }
                } else if (auto target = SwitchTarget(m.window, control)) {
                    m.Load(*target);
                }
            }
            Harness::Settle();
            if (h.unexpectedBox || !h.answers.empty())
                QFAIL(qPrintable(fail(h.unexpectedBox ? "a message box came unasked" : "an expected box did not come")));
            if (QString e = Check(h, m); !e.isEmpty())
                QFAIL(qPrintable(fail(e)));
            if (expectUnchanged && Snapshot(*h.OnlyLoaded()) != before)
                QFAIL(qPrintable(fail("changed although it should not")));
        }

        // The end: 終了 answered OK where there is one, else the frame.
        Form& form = *h.OnlyLoaded();
        auto* end = form.window()->findChild<QAction*>("Men_End");
        if (end && pick(2) == 0) {
            log << "Men_End OK";
            h.answers = {QMessageBox::Ok};
            end->trigger();
        } else {
            log << "close";
            form.window()->close();
        }
        Harness::Settle();
        ++events;
        if (!h.shell->LoadedForms().empty() || Harness::VisibleWindows() != 0)
            QFAIL(qPrintable(fail("a window is left after the end")));
    }
    qInfo("%d walks, %ld events", walk, events);
}

QTEST_MAIN(WalkTest)
#include "test_walk.moc"
