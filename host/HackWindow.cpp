#include "host/HackWindow.h"

#include "platform/controls/Application.h"
#include "platform/x11/ForeignWindowWatch.h"
#include "platform/x11/SetParent.h"

#include <sstream>
#include <string>

namespace {

std::string HexText(HWND Window) {
    std::ostringstream Text;
    Text << "0x" << std::hex << Window;
    return Text.str();
}

} // namespace

// Window 0 is none the command line could name, and it said so.
THackWindow::THackWindow(HWND DaemonWindow, ISaverDeck* Deck, const TDriftPace& Pace)
    : TCardDriftWindow(Deck, Pace) {
    if (DaemonWindow == 0 || !IsWindow(DaemonWindow)) {
        if (DaemonWindow != 0)
            ReportError("The window " + HexText(DaemonWindow) + " does not exist");
        Application->Terminate();
        return;
    }
    SetParent(*this, DaemonWindow);
    const TRect Rect = GetWindowRect(DaemonWindow);
    setGeometry(0, 0, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top);
    auto* Watch = new TForeignWindowWatch(DaemonWindow, this);
    connect(Watch, &TForeignWindowWatch::Resized, this, &THackWindow::FollowWindowSize);
    connect(Watch, &TForeignWindowWatch::Destroyed, this, &QWidget::close);
}

void THackWindow::closeEvent(QCloseEvent* Event) {
    TCardDriftWindow::closeEvent(Event);
    // Closing the last top-level window ends the event loop; inside the daemon's window this
    // one is none.
    Application->Terminate();
}

QRect THackWindow::CardArea() const {
    return rect();
}

// Inside the saver window: a window of ours beside the daemon's would be a hole in its lock
// screen. Still a window of its own, so that a move repaints nothing.
void THackWindow::PlaceCardWindow(QWidget& Window) {
    Window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    SetParent(Window, winId());
}

void THackWindow::FollowWindowSize(QSize Size) {
    resize(Size);
    FollowCardArea(*this);
}
