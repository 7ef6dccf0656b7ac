#pragma once

#include <string>

// Windows of other programs, named by their X11 window id, and drawing into them, through Qt's
// connection to the X server. Every call survives a window that has gone away: it then answers as
// for a window that does not exist, as it does for every window off the xcb platform.

using HWND = unsigned long;

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// A drawing context on a window: colours and the default font of the X server.
struct TDeviceContext;
using HDC = TDeviceContext*;

// Colours as 0xBBGGRR, the way the system spells them.
constexpr unsigned long clWhite = 0xFFFFFF;
constexpr unsigned long clBlack = 0x000000;

bool IsWindow(HWND Window);

// The root window of the default screen; 0 without a display.
HWND GetDesktopWindow();

// Whether the window is mapped and all its ancestors are.
bool IsWindowVisible(HWND Window);

// The window's rectangle in screen coordinates; an empty rectangle when it does not exist.
TRect GetWindowRect(HWND Window);

// A drawing context for the window's client area, or nullptr when the window does not exist.
// Every context goes back through ReleaseDC.
HDC GetDC(HWND Window);
void ReleaseDC(HWND Window, HDC Context);

void SetTextColor(HDC Context, unsigned long Color);
void SetBkColor(HDC Context, unsigned long Color);

// Draws Text (Windows-1252) with its baseline at Y, painting only the text cells in the
// background colour; X is the left edge of the first cell.
void TextOutA(HDC Context, int X, int Y, const std::string& Text);

// The width of Text in the context's font.
int TextWidth(HDC Context, const std::string& Text);
