#pragma once

#include "platform/controls/Control.h"

#include <QFrame>

// The outer edge of a panel.
enum TBevelCut { bvNone, bvLowered, bvRaised };

// A coloured area that holds other controls, by default with a raised one-pixel edge. The edge
// does not move the children: their places count from the panel's top-left corner.
class TPanel : public QFrame, public TControl {
    Q_OBJECT

public:
    explicit TPanel(QWidget* Parent = nullptr);

    void SetColor(const QColor& Color);
    QColor Color() const;
    void SetBevelOuter(TBevelCut Bevel);
    TBevelCut BevelOuter() const { return FBevelOuter; }

    // Runs with Qt's resize event: at once for a shown panel, on showing for a hidden one.
    TControlEvent OnResize;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    TBevelCut FBevelOuter = bvNone;
};
