#include "platform/SetParent.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

void SetParent(QWidget& Window, HWND NewParent) {
    QWindow* Parent = QWindow::fromWinId(NewParent);
    // The parent's stand-in must outlive the window, which it would take down with it.
    static_cast<QObject*>(Parent)->setParent(qApp);
    Window.winId();
    Window.windowHandle()->setParent(Parent);
}
