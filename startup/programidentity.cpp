#include "application.h"

#include <QApplication>
#include <QIcon>

namespace hirameki {

void SetProgramIdentity()
{
    // The window class (Hirameki) and the desktop entry's id let docks and
    // task switchers tie the running windows to their launcher and icon.
    QCoreApplication::setApplicationName(QStringLiteral("Hirameki"));
    QGuiApplication::setDesktopFileName(QStringLiteral("jp.kumogiri.Hirameki"));

    // The icon's pictures as PNG, which Qt reads without loading an image
    // plugin; the larger ones serve scaled screens and task switchers.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/hirameki/hirameki-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

}  // namespace hirameki
