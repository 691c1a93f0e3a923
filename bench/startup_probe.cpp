// Starts the way the program starts (or, built with HIRAMEKI_BARE, as a bare
// QMainWindow) and exits as soon as its first window is on the screen.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

#ifndef HIRAMEKI_BARE
#include "application.h"
#include "form.h"
#include "shell.h"
#include "toolwindows.h"
#endif

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
#ifdef HIRAMEKI_BARE
    QMainWindow bare;
    bare.show();
    QWidget* first = &bare;
#else
    hirameki::SetUpApplication(app, hirameki::ProgramDesigns(hirameki::ToolWindows()));
    hirameki::Shell shell(hirameki::ToolWindows());
    shell.Start();
    QWidget* first = shell.LoadedForms().front()->window();
#endif
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (first->windowHandle() && first->windowHandle()->isExposed())
            QCoreApplication::exit(0);
    });
    poll.start(0);
    return QApplication::exec();
}
