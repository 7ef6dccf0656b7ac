#include "host/Preview.h"

#include "host/ProductInfo.h"
#include "host/SingleInstance.h"

#include <QTimer>

#include <array>
#include <string>

namespace {

// How often the preview looks again whether its window has been shown.
constexpr int PollInterval = 10;
// How long the drawn preview is held before the program goes on to its end.
constexpr int HoldTime = 100;

const std::array<std::string, 4> PreviewLines = {ProductName, "It's free!", "For updates visit",
                                                 ProductWebAddress};

} // namespace

TPreview::TPreview(HWND Window) : FWindow(Window) {}

void TPreview::Exec() {
    if (FWindow == 0 || !IsWindow(FWindow))
        return;
    QTimer::singleShot(0, this, &TPreview::LookAtWindow);
    FLoop.exec();
}

void TPreview::LookAtWindow() {
    if (IsWindowVisible(FWindow))
        Draw();
    else if (!IsWindow(FWindow))
        FLoop.quit();
    else
        QTimer::singleShot(PollInterval, this, &TPreview::LookAtWindow);
}

void TPreview::Draw() {
    // A saver or another preview that the display settings start next must not be refused.
    ReleaseInstanceLock();
    HDC Context = GetDC(FWindow);
    if (!Context || !IsWindowVisible(FWindow)) {
        ReleaseDC(FWindow, Context);
        FLoop.quit();
        return;
    }
    const TRect Rect = GetWindowRect(FWindow);
    const int Step = (Rect.Bottom - Rect.Top) / 5;
    SetTextColor(Context, clWhite);
    SetBkColor(Context, clBlack);
    for (size_t K = 1; K <= PreviewLines.size(); ++K) {
        const std::string& Line = PreviewLines[K - 1];
        const int X = (Rect.Right - Rect.Left) / 2 - TextWidth(Context, Line) / 2;
        TextOutA(Context, X, Step * static_cast<int>(K), Line);
    }
    QTimer::singleShot(HoldTime, this, [this, Context] {
        ReleaseDC(FWindow, Context);
        FLoop.quit();
    });
}
