// Window switching, presses and repaints on the real windows (offscreen).
#include "application.h"
#include "form.h"
#include "shell.h"
#include "toolwindows.h"

#include <QApplication>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>

#include <benchmark/benchmark.h>

using namespace hirameki;

namespace {

// Unloaded windows are only queued for deletion, and no event loop runs here, so the deletions
// must be delivered by hand or old windows would pile up.
void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_SwitchWindow(benchmark::State& state)
{
    Shell shell(ToolWindows());
    shell.Instance(WindowId::frmHizume).Show();
    const WindowId ring[] = {WindowId::frmHizume, WindowId::frmKujiran, WindowId::frmKazoe};
    int at = 0;
    for (auto _ : state) {
        Form& from = shell.Instance(ring[at]);
        // The window being left is fetched before the index moves on; (2 + 1) % 3 = 0 leads from
        // the last window back to the first.
        at = (at + 1) % 3;
        shell.SwitchWindow(from, ring[at]);
        Settle();  // the unloaded window is destroyed here
    }
}
BENCHMARK(BM_SwitchWindow);

void BM_Press(benchmark::State& state, WindowId id)
{
    Shell shell(ToolWindows());
    Form& form = shell.Instance(id);
    form.Show();
    if (auto* cmb = form.window()->findChild<QWidget*>(QStringLiteral("cmbHorse")))
        cmb->setProperty("currentIndex", 13);
    // Looked up once outside the timed loop. click() runs directly connected handlers before it
    // returns, so their work is what gets timed.
    auto* choice = form.window()->findChild<QPushButton*>(QStringLiteral("btnChoice"));
    for (auto _ : state)
        choice->click();
}
BENCHMARK_CAPTURE(BM_Press, frmHizume, WindowId::frmHizume);
BENCHMARK_CAPTURE(BM_Press, frmKujiran, WindowId::frmKujiran);
BENCHMARK_CAPTURE(BM_Press, frmKazoe, WindowId::frmKazoe);

// A whole tool window painted again, as an expose or a theme's animation
// asks; under the light palette, whose boundaries the program's style draws.
void BM_Repaint(benchmark::State& state, WindowId id)
{
    Shell shell(ToolWindows());
    Form& form = shell.Instance(id);
    form.Show();
    QWidget* window = form.window();
    // The widget's size is in logical pixels and the pixmap's in device pixels: 400 x 300 at ratio
    // 2 needs 800 x 600.
    QPixmap canvas(window->size() * window->devicePixelRatio());
    canvas.setDevicePixelRatio(window->devicePixelRatio());
    for (auto _ : state)
        window->render(&canvas);
}
BENCHMARK_CAPTURE(BM_Repaint, frmHizume, WindowId::frmHizume);
BENCHMARK_CAPTURE(BM_Repaint, frmKujiran, WindowId::frmKujiran);
BENCHMARK_CAPTURE(BM_Repaint, frmKazoe, WindowId::frmKazoe);

}  // namespace

int main(int argc, char** argv)
{
    // Has to precede QApplication, which chooses its platform plugin on construction; a value
    // already set is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    SetUpApplication(app, ProgramDesigns(ToolWindows()));
    // Runs after QApplication has taken its own options out of argv, leaving the rest for the
    // benchmark library.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
