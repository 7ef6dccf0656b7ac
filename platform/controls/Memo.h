#pragma once

#include "platform/controls/Control.h"

#include <QPlainTextEdit>
#include <QStringList>

#include <string>

// A read-only box of text lines with a vertical scroll bar, wrapping long lines at word breaks.
class TMemo : public QPlainTextEdit, public TControl {
    Q_OBJECT

public:
    explicit TMemo(QWidget* Parent = nullptr);

    void ClearLines();
    // A text with line breaks (CR LF, CR or LF) adds one line for each part.
    void AddLine(const std::string& Line);
    QStringList Lines() const { return FLines; }

    QString Text() const override { return FLines.join('\n'); }

protected:
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    // Kept beside the document, which cannot tell no line from one empty line.
    QStringList FLines;
};
