#include "platform/MessageBox.h"

#include "platform/AnsiString.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon IconOf(unsigned Flags) {
    if (Flags & MB_ICONERROR)
        return QMessageBox::Critical;
    if (Flags & MB_ICONINFORMATION)
        return QMessageBox::Information;
    return QMessageBox::NoIcon;
}

} // namespace

int MessageBoxA(unsigned long /*Owner*/, const std::string& Text, const std::string& Caption,
                unsigned Flags) {
    // The owner of a box is a foreign window at most (the display settings' preview); a box that
    // stays on top of our own windows serves the user the same way.
    const bool YesNo = Flags & MB_YESNO;
    QMessageBox Box(IconOf(Flags), FromAnsi(Caption), FromAnsi(Text),
                    YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    Box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const int Answer = Box.exec();
    if (!YesNo)
        return IDOK;
    return Answer == QMessageBox::Yes ? IDYES : IDNO;
}
