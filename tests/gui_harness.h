// Drives the real windows headless: one Shell with the real tool windows,
// message boxes answered from the test, and checks shared by the GUI tests.
#pragma once

#include "application.h"
#include "form.h"
#include "messagebox.h"
#include "shell.h"
#include "toolwindows.h"
#include "twips.h"

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <deque>
#include <set>
#include <memory>
#include <vector>

namespace hirameki::test {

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
    Harness() : shell(std::make_unique<Shell>(ToolWindowFactories()))
    {
        MessageBoxes::SetAnswerer([this](QMessageBox& box) {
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
        MessageBoxes::SetAnswerer({});
        shell.reset();
        Settle();
    }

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
};

inline constexpr WindowId kAllWindows[] = {WindowId::frmMenu, WindowId::frmHizume, WindowId::frmKujiran,
                                           WindowId::frmKazoe, WindowId::frmVer};

inline const char* WindowName(WindowId id)
{
    switch (id) {
    case WindowId::frmMenu: return "frmMenu";
    case WindowId::frmHizume: return "frmHizume";
    case WindowId::frmKujiran: return "frmKujiran";
    case WindowId::frmKazoe: return "frmKazoe";
    case WindowId::frmVer: return "frmVer";
    }
    return "";
}

// Within half a pixel of the centre, on the outer frame.
inline bool IsCentred(const QWidget* window)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QRect frame = window->frameGeometry();
    return std::abs(frame.x() - (screen.width() - frame.width()) / 2.0) <= 0.5
           && std::abs(frame.y() - (screen.height() - frame.height()) / 2.0) <= 0.5;
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// What is wrong with a pick as a tool window's boxes show it, or an empty
// text: runners are plain decimal 1..max and all different; lottery tokens
// have two digits, lie in 1..max, differ and ascend; Numbers digits are one
// character each.
inline QString PickProblem(WindowId window, const QStringList& texts, int max)
{
    const char* form = window == WindowId::frmKujiran ? "^\\d\\d$"
                       : window == WindowId::frmKazoe ? "^\\d$"
                                                      : "^[1-9]\\d?$";
    std::vector<int> values;
    for (const QString& t : texts) {
        if (!QRegularExpression(form).match(t).hasMatch())
            return "a box shows \"" + t + "\"";
        values.push_back(t.toInt());
    }
    if (window == WindowId::frmKazoe)
        return {};
    for (int v : values)
        if (v < 1 || v > max)
            return QString("%1 is out of 1..%2").arg(v).arg(max);
    if (std::set<int>(values.begin(), values.end()).size() != values.size())
        return "a number shows twice";
    if (window == WindowId::frmKujiran && !std::is_sorted(values.begin(), values.end()))
        return "the tokens do not ascend";
    return {};
}

inline void SetUpOnce()
{
    static bool done = false;
    if (!done) {
        SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        done = true;
    }
}

}  // namespace hirameki::test
