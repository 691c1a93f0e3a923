// ひらめきトリオ: the main menu opens first; the program ends with its last
// window or on 終了.
#include "application.h"
#include "platform.h"
#include "shell.h"
#include "startupguard.h"
#include "toolwindows.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    hirameki::RequestPlatform(argc, argv);
    auto guard = std::make_unique<hirameki::StartupGuard>();
    QApplication app(argc, argv);
    guard.reset();
    hirameki::SetUpApplication(app, hirameki::ProgramDesigns(hirameki::ToolWindows()));
    int status = 0;
    {
        hirameki::Shell shell(hirameki::ToolWindows());
        shell.Start();
        status = QApplication::exec();
    }
    hirameki::EndProgram(status);
    return status;
}
