/*
 * Answers questions about any X window and draws text into it over Qt's connection. The queries go
 * through AttributesOf, whose empty result stands for a window that cannot be reached. Drawing
 * runs from GetDC, which gathers connection, colormap, graphics context and font in one
 * TDeviceContext, through the colour setters and TextOutA to ReleaseDC.
 */
#include "platform/x11/ForeignWindow.h"

#include "platform/x11/X11Display.h"
#include "platform/x11/XErrorTrap.h"

#include <X11/Xlib.h>

#include <optional>

struct TDeviceContext {
    Display* Connection;
    Window Target;
    Colormap Colours;
    GC Context;
    XFontStruct* Font;
};

namespace {

// The trap ends with this function, so a caller can set its own afterwards without two being alive
// at once.
std::optional<XWindowAttributes> AttributesOf(HWND Window) {
    Display* Connection = QtDisplay();
    if (!Connection || Window == 0)
        return std::nullopt;
    TXErrorTrap Trap(Connection);
    XWindowAttributes Attributes;
    if (!XGetWindowAttributes(Connection, Window, &Attributes) || !Trap.Ok())
        return std::nullopt;
    return Attributes;
}

unsigned long PixelOf(const TDeviceContext& Context, unsigned long Color) {
    XColor Wanted;
    // Xlib wants 16 bits a channel: multiplying by 0x101 repeats the byte, so 0x80 becomes 0x8080
    // and 0xFF the full 0xFFFF. Red sits in the lowest byte.
    Wanted.red = static_cast<unsigned short>((Color & 0xFF) * 0x101);
    Wanted.green = static_cast<unsigned short>((Color >> 8 & 0xFF) * 0x101);
    Wanted.blue = static_cast<unsigned short>((Color >> 16 & 0xFF) * 0x101);
    Wanted.flags = DoRed | DoGreen | DoBlue;
    // When the colormap has no cell to give, black stays black and every other colour becomes
    // white.
    if (!XAllocColor(Context.Connection, Context.Colours, &Wanted))
        return Color == clBlack ? BlackPixel(Context.Connection, DefaultScreen(Context.Connection))
                                : WhitePixel(Context.Connection, DefaultScreen(Context.Connection));
    return Wanted.pixel;
}

} // namespace

bool IsWindow(HWND Window) {
    return AttributesOf(Window).has_value();
}

HWND GetDesktopWindow() {
    Display* Connection = QtDisplay();
    return Connection ? DefaultRootWindow(Connection) : 0;
}

bool IsWindowVisible(HWND Window) {
    const auto Attributes = AttributesOf(Window);
    return Attributes && Attributes->map_state == IsViewable;
}

TRect GetWindowRect(HWND Window) {
    const auto Attributes = AttributesOf(Window);
    if (!Attributes)
        return {};
    Display* Connection = QtDisplay();
    TXErrorTrap Trap(Connection);
    int Left = 0;
    int Top = 0;
    ::Window Child;
    // The window's own origin is translated to the root, since its attributes give a position
    // relative to its parent. Right and Bottom lie just past the last pixel: Left 100 and width
    // 640 give Right 740.
    XTranslateCoordinates(Connection, Window, Attributes->root, 0, 0, &Left, &Top, &Child);
    if (!Trap.Ok())
        return {};
    return {Left, Top, Left + Attributes->width, Top + Attributes->height};
}

HDC GetDC(HWND Window) {
    const auto Attributes = AttributesOf(Window);
    if (!Attributes)
        return nullptr;
    Display* Connection = QtDisplay();
    TXErrorTrap Trap(Connection);
    GC Context = XCreateGC(Connection, Window, 0, nullptr);
    // Asking by the graphics context's id yields the metrics of the font it starts with. No font
    // is loaded by this, so XFreeFontInfo releases the metrics and no font is closed.
    XFontStruct* Font = XQueryFont(Connection, XGContextFromGC(Context));
    // Ok() waits for the server, so a window that vanished since AttributesOf shows up here, and
    // both resources are given back before nullptr is returned.
    if (!Trap.Ok() || !Font) {
        if (Font)
            XFreeFontInfo(nullptr, Font, 1);
        XFreeGC(Connection, Context);
        return nullptr;
    }
    return new TDeviceContext{Connection, Window, Attributes->colormap, Context, Font};
}

void ReleaseDC(HWND /*Window*/, HDC Context) {
    if (!Context)
        return;
    XFreeFontInfo(nullptr, Context->Font, 1);
    XFreeGC(Context->Connection, Context->Context);
    // Sends the queued requests now instead of leaving them until something else flushes the
    // connection.
    XFlush(Context->Connection);
    delete Context;
}

void SetTextColor(HDC Context, unsigned long Color) {
    XSetForeground(Context->Connection, Context->Context, PixelOf(*Context, Color));
}

void SetBkColor(HDC Context, unsigned long Color) {
    XSetBackground(Context->Connection, Context->Context, PixelOf(*Context, Color));
}

void TextOutA(HDC Context, int X, int Y, const std::string& Text) {
    // The system places the top of the text cells at Y; X places the baseline there. A window
    // that vanished meanwhile just gets nothing drawn; the sync also sends the text on its way.
    TXErrorTrap Trap(Context->Connection);
    // Fills the cells behind the text with the background colour as well. With an ascent of 11, Y
    // 20 puts the baseline at 31.
    XDrawImageString(Context->Connection, Context->Target, Context->Context, X,
                     Y + Context->Font->ascent, Text.data(), static_cast<int>(Text.size()));
    Trap.Ok();
}

// Adds up the metrics GetDC fetched, without asking the server.
int TextWidth(HDC Context, const std::string& Text) {
    return XTextWidth(Context->Font, Text.data(), static_cast<int>(Text.size()));
}
