// ひらめきトリオ: the main menu opens first; the program ends with its last
// window or on 終了.
#include "application.h"
#include "shell.h"
#include "toolwindows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    hirameki::SetUpApplication(app);
    hirameki::Shell shell(hirameki::ToolWindowFactories());
    shell.Start();
    return QApplication::exec();
}
