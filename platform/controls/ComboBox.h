#pragma once

#include "platform/controls/Control.h"

#include <QComboBox>

#include <functional>
#include <string>

class QPainter;

// A drop-down list whose items the form draws itself, each item a text with a number attached.
// The selected item is Qt's currentIndex() (-1: none); setting it from the program runs no
// handler, while OnChange runs when the user picks an item. OnDrawItem paints every item, in the
// open list and in the closed box alike, at a fixed item height.
class TComboBox : public QComboBox, public TControl {
    Q_OBJECT

public:
    // Draws item Index into Rect of Canvas. Canvas comes with the list's font, a pen of the
    // item's text colour and a brush of its background (the highlight when Selected).
    using TDrawItemEvent =
        std::function<void(int Index, QPainter& Canvas, const QRect& Rect, bool Selected)>;

    explicit TComboBox(QWidget* Parent = nullptr);

    void AddItem(const std::string& Text, int Value);
    // The number attached to item Index; EListError outside the list.
    int ItemValue(int Index) const;
    void SetItemHeight(int Height);
    int ItemHeight() const { return FItemHeight; }

    TControlEvent OnChange;
    TDrawItemEvent OnDrawItem;

    // Prepares Canvas for item Index and has it drawn: by OnDrawItem, or as plain text without it.
    void DrawItem(QPainter& Canvas, int Index, const QRect& Rect, bool Selected) const;

    QString Text() const override { return currentText(); }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    int FItemHeight = 16;
};
