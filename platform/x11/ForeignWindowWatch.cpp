#include "platform/x11/ForeignWindowWatch.h"

#include "platform/x11/XErrorTrap.h"

#include <QSocketNotifier>

TForeignWindowWatch::TForeignWindowWatch(HWND Window, QObject* Parent)
    : QObject(Parent), FWindow(Window), FConnection(XOpenDisplay(nullptr)) {
    if (!FConnection || !Select()) {
        QMetaObject::invokeMethod(this, &TForeignWindowWatch::Destroyed, Qt::QueuedConnection);
        return;
    }
    FNotifier = new QSocketNotifier(ConnectionNumber(FConnection), QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TForeignWindowWatch::ReadEvents);
    // Waiting for the server's answers may already have queued events that the notifier will
    // never announce.
    QMetaObject::invokeMethod(this, &TForeignWindowWatch::ReadEvents, Qt::QueuedConnection);
}

TForeignWindowWatch::~TForeignWindowWatch() {
    delete FNotifier;
    if (FConnection)
        XCloseDisplay(FConnection);
}

// The size is read after the selection, so no change between the two goes unseen.
bool TForeignWindowWatch::Select() {
    TXErrorTrap Trap(FConnection);
    XSelectInput(FConnection, FWindow, StructureNotifyMask);
    XWindowAttributes Attributes;
    if (!XGetWindowAttributes(FConnection, FWindow, &Attributes) || !Trap.Ok())
        return false;
    FSize = QSize(Attributes.width, Attributes.height);
    return true;
}

void TForeignWindowWatch::ReadEvents() {
    while (XPending(FConnection)) {
        XEvent Event;
        XNextEvent(FConnection, &Event);
        if (Event.type == DestroyNotify) {
            // Nothing more comes for the window; the connection stays quiet from now on.
            FNotifier->setEnabled(false);
            emit Destroyed();
            return;
        }
        if (Event.type != ConfigureNotify)
            continue;
        const QSize Size(Event.xconfigure.width, Event.xconfigure.height);
        if (Size != FSize) {
            FSize = Size;
            emit Resized(Size);
        }
    }
}
