#pragma once

#include "platform/x11/ForeignWindow.h"

#include <QEventLoop>
#include <QObject>

// The preview in the display settings' window: the product's name and where updates are found,
// drawn once that window shows.
class TPreview : public QObject {
    Q_OBJECT
public:
    explicit TPreview(HWND Window);

    // Waits until the window shows, draws into it and holds the picture a moment; returns then,
    // or as soon as the window turns out to be gone. It waits in an event loop of its own, which
    // the program's end request does not end: the display settings want their picture also from
    // an instance that found another one running.
    void Exec();

private:
    void LookAtWindow();
    void Draw();

    HWND FWindow;
    QEventLoop FLoop;
};
