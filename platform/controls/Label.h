#pragma once

#include "platform/controls/Control.h"

#include <QWidget>

#include <string>

// A caption on a form (also the forms' static texts). Its text starts at the top, aligned left,
// centred or right, on one line or wrapped at word breaks. With automatic sizing, which is on
// when made, a new caption, font or wrapping resizes it to the text: to the text's width and
// height, or, when wrapping, to the height the text takes in the present width. A right-aligned
// label keeps its right edge. Unless transparent it fills itself with its colour, which it takes
// from its parent until given one of its own.
class TLabel : public QWidget, public TControl {
    Q_OBJECT

public:
    explicit TLabel(QWidget* Parent = nullptr);

    void SetCaption(const std::string& Caption);
    // Sets Caption, word-wrapped at the label's width; a caption that takes more than Lines
    // lines there is cut to them, its last line ending in an ellipsis. The caption kept is the
    // text drawn.
    void SetCaptionInLines(const std::string& Caption, int Lines);
    QString Caption() const { return FCaption; }
    // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
    void SetAlignment(Qt::Alignment Alignment);
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAutoSize(bool AutoSize);
    bool AutoSize() const { return FAutoSize; }
    void SetWordWrap(bool WordWrap);
    bool WordWrap() const { return FWordWrap; }
    void SetTransparent(bool Transparent);
    bool Transparent() const { return FTransparent; }
    void SetColor(const QColor& Color);
    QColor Color() const;
    void SetFontColor(const QColor& Color);
    QColor FontColor() const;

    // The height automatic sizing gives the caption in Width pixels.
    int MeasuredHeight(int Width) const;

    QString Text() const override { return FCaption; }
    QColor TextColor() const override { return FontColor(); }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void AdjustBounds();
    QSize TextSize(int Width) const;
    int TextFlags() const;

    QString FCaption;
    Qt::Alignment FAlignment = Qt::AlignLeft;
    bool FAutoSize = true;
    bool FWordWrap = false;
    bool FTransparent = false;
};
