// Memory stays flat: peak resident memory after the first 100 switches and
// 100 presses in each window, and again after 10,000 window switches and
// 100,000 presses.
// Exits 1 when it grew by more than 1 MiB, and 77 (skipped) under
// AddressSanitizer, which holds freed memory back on purpose.
#include "application.h"
#include "form.h"
#include "shell.h"
#include "toolwindows.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#define HIRAMEKI_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HIRAMEKI_ADDRESS_SANITIZER 1
#endif
#endif

using namespace hirameki;

namespace {

long StatusKiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').front().toLong();
    return -1;
}

const WindowId kRing[] = {WindowId::frmHizume, WindowId::frmKujiran, WindowId::frmKazoe};

void Switch(Shell& shell, int& at, int times)
{
    for (int i = 0; i < times; ++i) {
        Form& from = shell.Instance(kRing[at]);
        at = (at + 1) % 3;
        shell.SwitchWindow(from, kRing[at]);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void Press(Shell& shell, int& at, int times)
{
    for (int i = 0; i < times; ++i) {
        if (i % 1000 == 0)  // spread the presses over the three windows
            Switch(shell, at, 1);
        QMainWindow* w = shell.Instance(kRing[at]).window();
        if (auto* cmb = w->findChild<QComboBox*>(QStringLiteral("cmbHorse")); cmb && cmb->currentIndex() < 0)
            cmb->setCurrentIndex(13);
        w->findChild<QPushButton*>(QStringLiteral("btnChoice"))->click();
        if (i % 100 == 0)
            QCoreApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char* argv[])
{
#ifdef HIRAMEKI_ADDRESS_SANITIZER
    std::printf("skipped: AddressSanitizer keeps freed memory in quarantine, so resident memory grows anyway\n");
    return 77;
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpApplication(app, ProgramDesigns(ToolWindows()));
    Shell shell(ToolWindows());
    shell.Instance(kRing[0]).Show();
    int at = 0;

    // What the first presses load once is in the early figure: each window's
    // first press (the lottery window's sorted list loads the locale's
    // collation data, some 2 MiB, in a Japanese locale).
    Switch(shell, at, 100);
    for (int window = 0; window < 3; ++window)
        Press(shell, at, 100);  // each begins in the next window
    const long early = StatusKiB("VmHWM:");
    Switch(shell, at, 10000 - 100 - 3);
    Press(shell, at, 100000 - 300);
    const long late = StatusKiB("VmHWM:");
    std::printf("peak RSS after 100 switches and 100 presses a window: %ld KiB\n", early);
    std::printf("peak RSS after 10,000 switches and 100,000 presses:    %ld KiB\n", late);
    std::printf("growth: %ld KiB (limit 1024 KiB): %s\n", late - early, late - early <= 1024 ? "flat" : "GROWING");
    return late - early <= 1024 ? 0 : 1;
}
