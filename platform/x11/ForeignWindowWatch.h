#pragma once

#include "platform/x11/ForeignWindow.h"

#include <QObject>
#include <QSize>

class QSocketNotifier;
using Display = struct _XDisplay;

// Follows a window of another program: reports each change of its size and its destruction,
// through the event loop. The window's events come on a connection of the watch's own, the one
// that asked for them, where Qt's event handling does not take them for its own. A window that
// is gone before the watch starts is reported destroyed as soon as the event loop runs.
class TForeignWindowWatch : public QObject {
    Q_OBJECT
public:
    explicit TForeignWindowWatch(HWND Window, QObject* Parent = nullptr);
    ~TForeignWindowWatch() override;

signals:
    void Resized(QSize Size);
    void Destroyed();

private:
    bool Select();
    void ReadEvents();

    HWND FWindow;
    Display* FConnection;
    QSocketNotifier* FNotifier = nullptr;
    QSize FSize;
};
