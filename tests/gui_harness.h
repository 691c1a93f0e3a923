// Drives the real windows headless: one Shell with the real tool windows,
// message boxes answered from the test, the tool windows' facts in one table,
// and checks shared by the GUI tests.
#pragma once

#include "application.h"
#include "contrast.h"
#include "form.h"
#include "messagebox.h"
#include "platform.h"
#include "shell.h"
#include "toolwindows.h"
#include "twips.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

Q_DECLARE_METATYPE(hirameki::WindowId)

// With an assistive technology listening (with_at_client.sh), Qt hands every
// key to the technology's registry first and delivers it only when that has
// answered over D-Bus: a test driven by keys would check before its key has
// arrived. Such tests run offscreen and on X and skip themselves there; the
// real program is driven by keys with an assistive technology listening.
#define HIRAMEKI_SKIP_KEYS_HELD_BY_ASSISTIVE_TECHNOLOGY()                                \
    do {                                                                               \
        if (qEnvironmentVariableIsSet("HIRAMEKI_AT_CLIENT"))                           \
            QSKIP("keys wait for the assistive technology's registry before they arrive"); \
    } while (false)

// Keys that move the focus or open a menu reach a window only while it is
// the active one, and a headless Wayland compositor need not activate a
// test's windows (a user's compositor activates the window they type into).
// Tests driven by such keys run on X and offscreen, and skip themselves on
// Wayland (and where an assistive technology holds the keys).
#define HIRAMEKI_SKIP_KEYS_WITHOUT_ACTIVE_WINDOW()                                                          \
    do {                                                                                                    \
        if (QGuiApplication::platformName() == QLatin1String("wayland"))                                    \
            QSKIP("keys reach only the active window, which this Wayland compositor does not give tests"); \
        HIRAMEKI_SKIP_KEYS_HELD_BY_ASSISTIVE_TECHNOLOGY();                                                  \
    } while (false)

namespace hirameki::test {

using namespace Qt::StringLiterals;

struct AskedBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    Qt::WindowModality modality;
};

class Harness {
public:
    Harness() : shell(std::make_unique<Shell>(ToolWindows()))
    {
        answering.emplace([this](QMessageBox& box) {
            asked.push_back({box.windowTitle(), box.text(), box.icon(), box.standardButtons(),
                             box.standardButton(box.defaultButton()), box.windowModality()});
            if (answers.empty()) {
                unexpectedBox = true;  // answered Cancel; the test reports it
                return QMessageBox::Cancel;
            }
            const auto answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }

    ~Harness()
    {
        answering.reset();
        shell.reset();
        Settle();
    }

    // From here on, boxes go to the screen and wait in their own exec().
    void AnswerOnScreen() { answering.reset(); }

    // Lets Qt finish what a handler left: deferred deletes, posted events.
    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    Form& Open(WindowId id)
    {
        shell->Instance(id).Show();
        Settle();
        return shell->Instance(id);
    }

    // The one loaded window, or null when there is not exactly one.
    Form* OnlyLoaded() const
    {
        const auto loaded = shell->LoadedForms();
        return loaded.size() == 1 ? loaded.front() : nullptr;
    }

    // Top-level windows of the program still on the screen.
    static int VisibleWindows()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow*>(w) && w->isVisible())
                ++n;
        return n;
    }

    std::unique_ptr<Shell> shell;
    std::deque<QMessageBox::StandardButton> answers;
    std::vector<AskedBox> asked;
    bool unexpectedBox = false;

private:
    std::optional<ScopedMessageBoxAnswerer> answering;
};

// The tool windows as the program lists them, and every window.
inline std::vector<WindowId> ToolWindowIds()
{
    std::vector<WindowId> ids;
    for (const ToolWindow& tool : ToolWindows())
        ids.push_back(tool.design->id);
    return ids;
}
inline const std::vector<WindowId> kToolWindows = ToolWindowIds();
inline const std::vector<WindowId> kAllWindows = [] {
    std::vector<WindowId> all{WindowId::frmMenu};
    all.insert(all.end(), kToolWindows.begin(), kToolWindows.end());
    all.push_back(WindowId::frmVer);
    return all;
}();

// A window's place in kAllWindows.
inline int WindowIndex(WindowId id)
{
    return static_cast<int>(std::find(kAllWindows.begin(), kAllWindows.end(), id) - kAllWindows.begin());
}

inline const char* WindowName(WindowId id);

// Where each button and menu item that switches leads, window by window: the
// main menu's buttons, バージョン情報 and ふ～ん as the tests know them, and the
// rule for the listed tool windows: a tool's item opens it from the main menu
// and from every other tool window. (終了 and the greyed item of a tool
// window's own tool lead nowhere.)
struct Switch {
    WindowId from;
    const char* control;
    WindowId target;
};
inline std::vector<Switch> Switches()
{
    std::vector<Switch> switches{
        {WindowId::frmMenu, "btnHizume", WindowId::frmHizume},
        {WindowId::frmMenu, "btnKujiran", WindowId::frmKujiran},
        {WindowId::frmMenu, "btnKazoe", WindowId::frmKazoe},
        {WindowId::frmMenu, "Men_Ver", WindowId::frmVer},
        {WindowId::frmVer, "cmdRtn", WindowId::frmMenu},
    };
    const std::vector<ToolWindow> tools = ToolWindows();
    for (const ToolWindow& to : tools) {
        switches.push_back({WindowId::frmMenu, to.menuItem, to.design->id});
        for (const ToolWindow& from : tools)
            if (from.design != to.design)
                switches.push_back({from.design->id, to.menuItem, to.design->id});
    }
    return switches;
}

// The window a control of `from` switches to, if it switches.
inline std::optional<WindowId> SwitchTarget(WindowId from, const QString& control)
{
    for (const Switch& s : Switches())
        if (s.from == from && control == QLatin1String(s.control))
            return s.target;
    return std::nullopt;
}

// A "window" column with one row per tool window, for the tests that run on
// each of them.
inline void AddToolWindowRows()
{
    QTest::addColumn<WindowId>("window");
    for (WindowId id : kToolWindows)
        QTest::newRow(WindowName(id)) << id;
}

inline const char* WindowName(WindowId id)
{
    return id.name.data();
}

// What the tests and the walk model know of each tool window's behaviour:
// its result boxes, its options with the default first, what each option
// hides and how many boxes a press fills. Written once, here. (The design's
// places and captions have their own, independent copy in test_shell.cpp.)
struct OptionFacts {
    QString name;
    int filled;          // boxes a press fills
    int highest;         // the largest number a box can show; 0: the field size
    QStringList hides;   // boxes and dashes hidden while it is selected
};

struct ToolFacts {
    WindowId id;
    QStringList boxes;             // the result boxes, from the left
    QStringList showHide;          // every control an option shows or hides
    std::vector<OptionFacts> options;  // the default first

    const OptionFacts& Default() const { return options.front(); }
    const OptionFacts& Option(const QString& name) const
    {
        return *std::find_if(options.begin(), options.end(), [&](const OptionFacts& o) { return o.name == name; });
    }
    // Every option but that one, in the order above.
    std::vector<const OptionFacts*> Others(const QString& name) const
    {
        std::vector<const OptionFacts*> others;
        for (const OptionFacts& o : options)
            if (o.name != name)
                others.push_back(&o);
        return others;
    }
};

inline const std::vector<ToolFacts>& AllToolFacts()
{
    static const std::vector<ToolFacts> facts{
        {WindowId::frmHizume,
         {u"txt1"_s, u"txt2"_s, u"txt3"_s},
         {u"txt1"_s, u"lblHifun1"_s, u"txt2"_s, u"lblHifun2"_s, u"txt3"_s},
         {{u"opt3ren"_s, 3, 0, {}}, {u"optUmatan"_s, 2, 0, {u"lblHifun2"_s, u"txt3"_s}}}},
        {WindowId::frmKujiran,
         {u"txt1"_s, u"txt2"_s, u"txt3"_s, u"txt4"_s, u"txt5"_s, u"txt6"_s},
         {u"txt1"_s, u"txt2"_s, u"txt3"_s, u"txt4"_s, u"txt5"_s, u"txt6"_s},
         {{u"optSix"_s, 6, 43, {}}, {u"optMini"_s, 5, 31, {u"txt6"_s}}}},
        {WindowId::frmKazoe,
         {u"txt1"_s, u"txt2"_s, u"txt3"_s, u"txt4"_s},
         {u"txt1"_s, u"txt2"_s, u"txt3"_s, u"txt4"_s},
         {{u"opt4"_s, 4, 9, {}}, {u"opt3"_s, 3, 9, {u"txt4"_s}}}},
    };
    return facts;
}

inline const ToolFacts* FactsOf(WindowId id)
{
    for (const ToolFacts& f : AllToolFacts())
        if (f.id == id)
            return &f;
    return nullptr;
}

// The control of that name and class on a loaded window. A missing one stops
// the test at once, naming the window, the class and the name.
template <typename T = QWidget>
T* Find(const Form& form, const QString& name)
{
    T* found = form.window() ? form.window()->findChild<T*>(name) : nullptr;
    if (!found)
        qFatal("%s has no %s named %s", form.design().name, T::staticMetaObject.className(), qPrintable(name));
    return found;
}

// Texts in every kind of control: on ひづめっこ a field size (that entry of
// its list), and on a tool window a pick.
inline void FillIn(const Form& form, int fieldSizeIndex)
{
    if (form.id() == WindowId::frmHizume)
        Find<QComboBox>(form, u"cmbHorse"_s)->setCurrentIndex(fieldSizeIndex);
    if (FactsOf(form.id()))
        Find<QPushButton>(form, u"btnChoice"_s)->click();
}

// What a message box on the screen showed and how its answer went.
struct AnsweredOnScreen {
    QString title;
    QString text = u"(no box came)"_s;
    bool answered = false;
    bool whileTheClickRan = false;  // the click had not returned yet: the box waited in its exec()
    bool stayed = false;            // the box was still open after its answer
};

using BoxAnswer = std::function<void(QMessageBox&)>;

// Answers a box as a user would: a key pressed into it. The key may take a
// moment: with an assistive technology listening, it arrives only once the
// technology's registry has answered.
inline BoxAnswer PressKey(Qt::Key key)
{
    return [key](QMessageBox& box) {
        QPointer<QMessageBox> pressed(&box);
        QTest::keyClick(&box, key);
        (void)QTest::qWaitFor([&pressed] { return !pressed || !pressed->isVisible(); }, 2000);
    };
}

// Answers a box with the close button of its frame: the close request a
// window manager sends, delivered to the box's window as the platform does.
inline BoxAnswer CloseThroughFrame()
{
    return [](QMessageBox& box) {
        QCloseEvent close;
        QCoreApplication::sendEvent(box.windowHandle(), &close);
    };
}

// Clicks a button; the message box it brings to the screen is answered from
// inside the box's own exec(). The box's Show event posts the answer, which
// the loop that exec() then runs delivers: no timer races the box. A box that
// is still open after its answer is closed here, so that no test hangs on it.
inline AnsweredOnScreen ClickAndAnswerOnScreen(QAbstractButton* button, BoxAnswer answer)
{
    class Answerer final : public QObject {
    public:
        explicit Answerer(BoxAnswer answer) : answer_(std::move(answer)) { qApp->installEventFilter(this); }
        ~Answerer() override { qApp->removeEventFilter(this); }
        AnsweredOnScreen seen;
        bool clickReturned = false;
        bool shown = false;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* box = event->type() == QEvent::Show && !shown ? qobject_cast<QMessageBox*>(watched) : nullptr;
            if (!box)
                return false;
            shown = true;
            box_ = box;
            seen.title = box->windowTitle();
            seen.text = box->text();
            QMetaObject::invokeMethod(this, [this] {
                if (!box_)
                    return;
                seen.whileTheClickRan = !clickReturned;
                seen.answered = true;
                answer_(*box_);
                if (box_ && box_->isVisible()) {
                    seen.stayed = true;
                    box_->done(0);
                }
            }, Qt::QueuedConnection);
            return false;
        }

    private:
        BoxAnswer answer_;
        QPointer<QMessageBox> box_;
    } answerer(std::move(answer));

    button->click();
    answerer.clickReturned = true;
    // A box shown without a loop of its own is answered by the next one.
    if (answerer.shown && !answerer.seen.answered)
        (void)QTest::qWaitFor([&answerer] { return answerer.seen.answered; }, 5000);
    return answerer.seen;
}

// What of a label's text does not show in that font, or nothing. The text
// is drawn again as the label draws it (in its text area, with its alignment
// and word wrap) but unclipped, on a canvas with room all round: where the
// label is, that drawing must be the label's own, and beside it there must
// be no ink. (A label clips its text to its text area only where its lines
// overrun it; ink above the first line, in a margin kept for it, shows.)
inline QString LabelCut(const QLabel* label, const QFont& font)
{
    QLabel copy(label->text());
    copy.setFont(font);
    copy.setWordWrap(label->wordWrap());
    copy.setAlignment(label->alignment());
    copy.setPalette(label->palette());
    copy.setContentsMargins(label->contentsMargins());
    copy.setMargin(label->margin());
    copy.resize(label->size());
    const QImage shown = copy.grab().toImage();
    const qreal scale = shown.devicePixelRatio();
    const int room = 4 * label->height();  // whole device pixels at any scale in quarters
    const int margin = copy.margin();
    const QRect area = copy.contentsRect().marginsRemoved({margin, margin, margin, margin});
    const QColor background = copy.palette().color(copy.backgroundRole());

    QImage free(shown.width() + qRound(2 * room * scale), shown.height() + qRound(2 * room * scale), shown.format());
    free.setDevicePixelRatio(scale);
    free.fill(background);
    {
        QPainter painter(&free);
        painter.setFont(font);
        painter.setPen(copy.palette().color(copy.foregroundRole()));
        const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
        painter.drawText(area.translated(room, room), int(label->alignment()) | wrap | Qt::TextDontClip, label->text());
    }
    const QRect inside(QPoint(qRound(room * scale), qRound(room * scale)), shown.size());
    // Ink that stands out: the faint fringe of a glyph's anti-aliased edge is
    // no text.
    for (int y = 0; y < free.height(); ++y)
        for (int x = 0; x < free.width(); ++x)
            if (!inside.contains(x, y) && ContrastRatio(free.pixelColor(x, y), background) > 1.5) {
                const QString side = y < inside.top()      ? u"above"_s
                                     : y > inside.bottom() ? u"below"_s
                                     : x < inside.left()   ? u"left of"_s
                                                           : u"right of"_s;
                return u"ink %1 the label, at %2,%3 of %4x%5 device px"_s.arg(side).arg(x - inside.x())
                    .arg(y - inside.y()).arg(inside.width()).arg(inside.height());
            }
    if (free.copy(inside) != shown)
        return u"the label shows less of its text than there is"_s;
    return {};
}

// The outer frame on the primary screen, centred within half a pixel.
inline bool IsCentred(const QWidget* window)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = window->frameGeometry();
    return std::abs(frame.x() - screen.x() - (screen.width() - frame.width()) / 2.0) <= 0.5
           && std::abs(frame.y() - screen.y() - (screen.height() - frame.height()) / 2.0) <= 0.5;
}

// What is wrong with a pick as a tool window's boxes show it, or an empty
// text: runners are plain decimal 1..max and all different; lottery tokens
// have two digits, lie in 1..max, differ and ascend; Numbers digits are one
// character each.
inline QString PickProblem(WindowId window, const QStringList& texts, int max)
{
    const QString form = window == WindowId::frmKujiran ? u"^\\d\\d$"_s
                         : window == WindowId::frmKazoe ? u"^\\d$"_s
                                                        : u"^[1-9]\\d?$"_s;
    std::vector<int> values;
    for (const QString& t : texts) {
        if (!QRegularExpression(form).match(t).hasMatch())
            return u"a box shows \""_s + t + u"\""_s;
        values.push_back(t.toInt());
    }
    if (window == WindowId::frmKazoe)
        return {};
    for (int v : values)
        if (v < 1 || v > max)
            return u"%1 is out of 1..%2"_s.arg(v).arg(max);
    if (std::set<int>(values.begin(), values.end()).size() != values.size())
        return u"a number shows twice"_s;
    if (window == WindowId::frmKujiran && !std::is_sorted(values.begin(), values.end()))
        return u"the tokens do not ascend"_s;
    return {};
}

inline void SetUpOnce()
{
    static bool done = false;
    if (!done) {
        SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()),
                         ProgramDesigns(ToolWindows()));
        done = true;
        // Run with an assistive technology listening (with_at_client.sh): Qt
        // finds the accessibility bus only after it has started, and a test
        // that ran before would have tried nothing of what the run is for.
        if (qEnvironmentVariableIsSet("HIRAMEKI_AT_CLIENT")
            && !QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
            qFatal("an assistive technology listens, but Qt's accessibility did not become active");
    }
}

}  // namespace hirameki::test

// A window test program's main, as QTEST_MAIN makes it, that then ends as the
// program itself does (EndProgram): on Wayland, Qt 6.4's teardown of the
// connection can wait for ever once the tests are done.
#define HIRAMEKI_TEST_MAIN(TestObject)                                      \
    int main(int argc, char* argv[])                                        \
    {                                                                       \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
        QTEST_MAIN_SETUP()                                                  \
        int status = 0;                                                     \
        {                                                                   \
            TestObject tc;                                                  \
            QTEST_SET_MAIN_SOURCE_PATH                                      \
            status = QTest::qExec(&tc, argc, argv);                         \
        }                                                                   \
        hirameki::EndProgram(status);                                       \
        return status;                                                      \
    }
