#pragma once

#include "platform/controls/Control.h"

#include <QWidget>

#include <functional>

// A bar between the rest of a form and a control aligned to the form's right side: dragging the
// bar by Delta pixels to the left asks for that control to grow by Delta. The form resizes the
// control and lays itself out again; OnMoved then tells it the drag has moved the bar.
class TSplitter : public QWidget, public TControl {
    Q_OBJECT

public:
    explicit TSplitter(QWidget* Parent = nullptr);

    std::function<void(int Delta)> OnDrag;
    TControlEvent OnMoved;

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    int FDragFrom = -1; // the pointer's x on the screen while a drag runs
};
