#pragma once

#include "platform/controls/Control.h"

#include <QScrollBar>

// A scroll bar. Its range and steps are Qt's own: Min is minimum(), Max maximum(), LargeChange
// pageStep() and Position value(); Qt keeps the position inside the range. OnChange runs whenever
// the position changes, by the user or by the program.
class TScrollBar : public QScrollBar, public TControl {
    Q_OBJECT

public:
    explicit TScrollBar(Qt::Orientation Kind, QWidget* Parent = nullptr);

    TControlEvent OnChange;

protected:
    void mouseMoveEvent(QMouseEvent* Event) override;
};
