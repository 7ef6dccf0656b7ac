#include "platform/system/MessageBox.h"

#include "platform/system/AnsiString.h"

#include <QMessageBox>

#include <iostream>

namespace {

bool BoxesToStandardError = false;

QMessageBox::Icon IconOf(unsigned Flags) {
    if (Flags & MB_ICONERROR)
        return QMessageBox::Critical;
    if (Flags & MB_ICONINFORMATION)
        return QMessageBox::Information;
    return QMessageBox::NoIcon;
}

} // namespace

// A box breaks its lines at carriage returns, which a terminal or a log would not.
void WriteMessageToStandardError(const std::string& Caption, const std::string& Text) {
    QString Lines = FromAnsi(Text);
    Lines.replace("\r\n", "\n").replace('\r', '\n');
    std::cerr << FromAnsi(Caption).toLocal8Bit().constData() << ": "
              << Lines.toLocal8Bit().constData() << '\n';
}

void SendMessageBoxesToStandardError() {
    BoxesToStandardError = true;
}

int MessageBoxA(unsigned long /*Owner*/, const std::string& Text, const std::string& Caption,
                unsigned Flags) {
    const bool YesNo = Flags & MB_YESNO;
    if (BoxesToStandardError) {
        WriteMessageToStandardError(Caption, Text);
        return YesNo ? IDNO : IDOK;
    }
    // The owner of a box is a foreign window at most (the display settings' preview); a box that
    // stays on top of our own windows serves the user the same way.
    QMessageBox Box(IconOf(Flags), FromAnsi(Caption), FromAnsi(Text),
                    YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    Box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const int Answer = Box.exec();
    if (!YesNo)
        return IDOK;
    return Answer == QMessageBox::Yes ? IDYES : IDNO;
}
