/*
 * Watches and questions an X server over a connection of its own. WatchWindows selects the events,
 * NextChange turns them into window changes, and MapsSinceLastAsked counts from that same queue,
 * so the two take changes away from each other. The remaining queries ask the server directly and
 * need no WatchWindows first. Since windows may vanish between two requests, guards on the stack
 * replace Xlib's process-wide error handler while such calls run.
 */
#include "TestDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Other programs' windows may go at any moment; a request about one that has gone then fails
// quietly instead of ending the tests in Xlib's default handler. Xlib reports errors while it
// reads from a connection, so every call of ours that reads is guarded.
class TVanishedWindowsIgnored {
public:
    // Guards nest, as when TopWindows runs inside WatchWindows. Only the outermost installs the
    // handler; an inner one would otherwise save Ignore as Previous, and Ignore would then call
    // itself without end on any other error.
    TVanishedWindowsIgnored() {
        if (Depth++ == 0)
            Previous = XSetErrorHandler(Ignore);
    }
    ~TVanishedWindowsIgnored() {
        if (--Depth == 0)
            XSetErrorHandler(Previous);
    }
    // A copy would lower Depth a second time for a single raise and restore the handler too early.
    TVanishedWindowsIgnored(const TVanishedWindowsIgnored&) = delete;
    TVanishedWindowsIgnored& operator=(const TVanishedWindowsIgnored&) = delete;

private:
    static int Ignore(Display* Connection, XErrorEvent* Error) {
        // BadMatch is among them because XGetImage reports it for a rectangle that is not wholly
        // on the screen. Other errors go on to the handler that was there before.
        const bool Vanished = Error->error_code == BadWindow || Error->error_code == BadDrawable ||
                              Error->error_code == BadMatch;
        return Vanished ? 0 : Previous(Connection, Error);
    }

    static inline int Depth = 0;
    static inline XErrorHandler Previous = nullptr;
};

// The items of the window's property Name of Type: bytes for texts, longs for 32-bit values.
template <typename TItem>
std::vector<TItem> PropertyItems(Display* Connection, Window Target, const char* Name, Atom Type) {
    Atom ActualType;
    int Format;
    unsigned long Count, After;
    unsigned char* Data = nullptr;
    std::vector<TItem> Items;
    // The length counts 32-bit units, so at most 16384 bytes of the property are read. A missing
    // property or one of another type gives a Count of 0 and so an empty result.
    if (XGetWindowProperty(Connection, Target, XInternAtom(Connection, Name, False), 0, 4096, False,
                           Type, &ActualType, &Format, &Count, &After, &Data) == Success &&
        Data) {
        // Xlib hands out 32-bit items as longs even where a long has 64 bits, so TItem must be
        // long for them, not a 32-bit type.
        const TItem* First = reinterpret_cast<const TItem*>(Data);
        Items.assign(First, First + Count);
    }
    if (Data)
        XFree(Data);
    return Items;
}

bool IsTitle(Display* Connection, Atom Property) {
    return Property == XA_WM_NAME || Property == XInternAtom(Connection, "_NET_WM_NAME", False);
}

// Another client's report (a window manager's, or Qt's own withdrawal notice) says nothing about
// what the server did, so only the server's reports count.
std::optional<TWindowChange> ChangeOf(Display* Connection, const XEvent& Event) {
    if (Event.xany.send_event)
        return std::nullopt;
    switch (Event.type) {
    case CreateNotify: {
        const XCreateWindowEvent& Created = Event.xcreatewindow;
        // Title changes are reported only for windows selected one by one, so each new window is
        // selected as its creation is read. It may be gone by then; the caller's guard takes that
        // error.
        XSelectInput(Connection, Created.window, PropertyChangeMask);
        return TWindowChange{TWindowChange::Created, Created.window, Created.x, Created.y,
                             Created.width,          Created.height};
    }
    case ConfigureNotify: {
        const XConfigureEvent& Configured = Event.xconfigure;
        return TWindowChange{
            TWindowChange::Configured, Configured.window, Configured.x, Configured.y,
            Configured.width,          Configured.height};
    }
    case MapNotify:
        return TWindowChange{TWindowChange::Mapped, Event.xmap.window};
    case UnmapNotify:
        return TWindowChange{TWindowChange::Unmapped, Event.xunmap.window};
    case DestroyNotify:
        return TWindowChange{TWindowChange::Destroyed, Event.xdestroywindow.window};
    case PropertyNotify:
        if (IsTitle(Connection, Event.xproperty.atom))
            return TWindowChange{TWindowChange::Retitled, Event.xproperty.window};
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace

TPixels ReadPixels(Display* Connection, unsigned long Drawable, int X, int Y, int Width,
                   int Height) {
    // Without a guard in the caller, a failed request reaches Xlib's default handler, which ends
    // the program, and the null check below is never reached.
    XImage* Image = XGetImage(Connection, Drawable, X, Y, Width, Height, AllPlanes, ZPixmap);
    if (!Image)
        return {};
    TPixels Rows(Height, std::vector<unsigned long>(Width));
    for (int Row = 0; Row < Height; ++Row)
        for (int Column = 0; Column < Width; ++Column)
            Rows[Row][Column] = XGetPixel(Image, Column, Row) & 0xFFFFFF;
    XDestroyImage(Image);
    return Rows;
}

std::optional<TTopWindow> FirstMapped(const std::vector<TTopWindow>& Windows) {
    for (const TTopWindow& Window : Windows)
        if (Window.Mapped)
            return Window;
    return std::nullopt;
}

TTestDisplay::TTestDisplay(const std::string& DisplayName)
    : FDisplay(XOpenDisplay(DisplayName.c_str())) {
    if (!FDisplay)
        throw std::runtime_error("cannot open display " + DisplayName);
}

TTestDisplay::~TTestDisplay() {
    TVanishedWindowsIgnored Guard;
    XCloseDisplay(FDisplay);
}

void TTestDisplay::WatchWindows() {
    TVanishedWindowsIgnored Guard;
    // Passing True discards the events already queued, so changes from before this call are not
    // reported.
    XSync(FDisplay, True);
    XSelectInput(FDisplay, DefaultRootWindow(FDisplay), SubstructureNotifyMask);
    // Windows made before now report their titles too; those made later are taken on as their
    // creation is reported.
    for (const TTopWindow& Window : TopWindows())
        XSelectInput(FDisplay, Window.Id, PropertyChangeMask);
}

std::optional<TWindowChange> TTestDisplay::NextChange(std::chrono::milliseconds Bound) {
    TVanishedWindowsIgnored Guard;
    // The deadline is set once, so events that ChangeOf drops do not lengthen the wait.
    const auto Until = std::chrono::steady_clock::now() + Bound;
    for (;;) {
        // The queue is emptied before polling, because events Xlib has already read from the
        // socket would not wake poll.
        while (XPending(FDisplay)) {
            XEvent Event;
            XNextEvent(FDisplay, &Event);
            if (const std::optional<TWindowChange> Change = ChangeOf(FDisplay, Event))
                return Change;
        }
        const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(
            Until - std::chrono::steady_clock::now());
        // Less than a whole millisecond is cut to 0 and ends the wait. A Bound of 0 thus still
        // hands out what is already there.
        if (Left <= std::chrono::milliseconds::zero())
            return std::nullopt;
        pollfd Wait{ConnectionNumber(FDisplay), POLLIN, 0};
        // The result is not needed: after data, a timeout or a signal, the loop looks at the queue
        // and the clock again.
        poll(&Wait, 1, static_cast<int>(Left.count()));
    }
}

int TTestDisplay::MapsSinceLastAsked() {
    TVanishedWindowsIgnored Guard;
    // The round trip brings in the events the server has sent so far, and False keeps them queued
    // for the loop below.
    XSync(FDisplay, False);
    int Maps = 0;
    // Changes of other kinds are taken from the queue as well, so a later NextChange does not see
    // them.
    while (const std::optional<TWindowChange> Change = NextChange(std::chrono::milliseconds(0)))
        Maps += Change->Kind == TWindowChange::Mapped;
    return Maps;
}

std::vector<TTopWindow> TTestDisplay::TopWindows() {
    return ChildWindows(DefaultRootWindow(FDisplay));
}

std::vector<TTopWindow> TTestDisplay::ChildWindows(unsigned long Parent) {
    TVanishedWindowsIgnored Guard;
    Window Root, ParentOfParent;
    Window* Children = nullptr;
    unsigned int Count = 0;
    std::vector<TTopWindow> Windows;
    if (!XQueryTree(FDisplay, Parent, &Root, &ParentOfParent, &Children, &Count))
        return Windows;
    for (unsigned int Index = 0; Index < Count; ++Index) {
        XWindowAttributes Attributes;
        // A window destroyed since the tree was read is left out of the list.
        if (!XGetWindowAttributes(FDisplay, Children[Index], &Attributes))
            continue;
        // A mapped window whose parent is unmapped is unviewable rather than unmapped, and counts
        // as mapped here.
        Windows.push_back({Children[Index], Title(Children[Index]), Attributes.x, Attributes.y,
                           Attributes.width, Attributes.height,
                           Attributes.map_state != IsUnmapped});
    }
    if (Children)
        XFree(Children);
    return Windows;
}

std::string TTestDisplay::Title(unsigned long Window) {
    TVanishedWindowsIgnored Guard;
    const std::vector<char> Name = PropertyItems<char>(FDisplay, Window, "_NET_WM_NAME",
                                                       XInternAtom(FDisplay, "UTF8_STRING", False));
    if (!Name.empty())
        return {Name.begin(), Name.end()};
    // The older property is the fallback, read only as type STRING; a name stored there in another
    // type counts as none.
    const std::vector<char> Plain = PropertyItems<char>(FDisplay, Window, "WM_NAME", XA_STRING);
    return {Plain.begin(), Plain.end()};
}

unsigned long TTestDisplay::FocusedWindow() {
    TVanishedWindowsIgnored Guard;
    Window Focus = 0;
    int Revert;
    // X may also answer PointerRoot, which is 1 and no window's id: the keys then go to the window
    // under the pointer.
    XGetInputFocus(FDisplay, &Focus, &Revert);
    return Focus;
}

TPixels TTestDisplay::WindowPixels(unsigned long Window, int X, int Y, int Width, int Height) {
    TVanishedWindowsIgnored Guard;
    return ReadPixels(FDisplay, Window, X, Y, Width, Height);
}

TPixels TTestDisplay::ScreenPixels(int X, int Y, int Width, int Height) {
    TVanishedWindowsIgnored Guard;
    const int Screen = DefaultScreen(FDisplay);
    // XGetImage fails for a rectangle that leaves the screen, so it is cut first. X -10 with Width
    // 100 gives Left 0 and Right 90, hence 90 columns. The first pixel returned belongs to the cut
    // corner, not to X, Y.
    const int Left = std::max(X, 0);
    const int Top = std::max(Y, 0);
    const int Right = std::min(X + Width, DisplayWidth(FDisplay, Screen));
    const int Bottom = std::min(Y + Height, DisplayHeight(FDisplay, Screen));
    if (Right <= Left || Bottom <= Top)
        return {};
    return ReadPixels(FDisplay, DefaultRootWindow(FDisplay), Left, Top, Right - Left, Bottom - Top);
}

void TTestDisplay::RequestClose(unsigned long Window) {
    XEvent Event{};
    Event.xclient.type = ClientMessage;
    Event.xclient.window = Window;
    Event.xclient.message_type = XInternAtom(FDisplay, "WM_PROTOCOLS", False);
    Event.xclient.format = 32;
    Event.xclient.data.l[0] = long(XInternAtom(FDisplay, "WM_DELETE_WINDOW", False));
    Event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, the server sends the event to the client that created the window.
    // No answer is awaited, so the flush is what gets it sent now.
    XSendEvent(FDisplay, Window, False, NoEventMask, &Event);
    XFlush(FDisplay);
}

std::string TTestDisplay::WindowStates(unsigned long Window) {
    std::string States;
    for (const long State : PropertyItems<long>(FDisplay, Window, "_NET_WM_STATE", XA_ATOM)) {
        char* Name = XGetAtomName(FDisplay, static_cast<Atom>(State));
        States += std::string(States.empty() ? "" : " ") + Name;
        XFree(Name);
    }
    return States;
}
