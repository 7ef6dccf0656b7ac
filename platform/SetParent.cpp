#include "platform/SetParent.h"

#include "data/Exceptions.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

void SetParent(QWidget& Window, HWND NewParent) {
    QWindow* Parent = QWindow::fromWinId(NewParent);
    if (!Parent)
        throw Exception("Cannot draw into the window " + std::to_string(NewParent) + ": the " +
                        QGuiApplication::platformName().toStdString() +
                        " platform offers no windows of other programs");
    // The parent's stand-in must outlive the window, which it would take down with it.
    static_cast<QObject*>(Parent)->setParent(qApp);
    Window.winId();
    Window.windowHandle()->setParent(Parent);
}
