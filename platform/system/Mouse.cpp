#include "platform/system/Mouse.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

namespace {

int DisplayCount = 0;

} // namespace

int ShowCursor(bool Show) {
    // Only the crossings of zero touch the override cursor, so hide and show calls nest.
    if (Show) {
        if (++DisplayCount == 0)
            QGuiApplication::restoreOverrideCursor();
    } else if (DisplayCount-- == 0) {
        QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    }
    return DisplayCount;
}

QPoint GetCursorPos() {
    return QCursor::pos();
}

void SetCapture(QWidget& Window) {
    Window.grabMouse();
}

void ReleaseCapture() {
    if (QWidget* Grabber = QWidget::mouseGrabber())
        Grabber->releaseMouse();
}
