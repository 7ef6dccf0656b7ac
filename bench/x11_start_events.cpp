// Times a program's start by the X server's own events: it watches the root window's children
// being created, configured and mapped, starts the program, and prints how many milliseconds
// after the start a window covering the screen was first mapped at that size, and when the first
// other window of more than a pixel was (the card). It then ends the program.
//   x11_start_events SECONDS [--screen-only] PROGRAM [ARGUMENT...]
// waits up to SECONDS for both, or for the screen alone, whose time then stands for the card's.
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

struct TWindowState {
    int Width = 0;
    int Height = 0;
    bool Mapped = false;
};

class TStartWatch {
public:
    TStartWatch(Display* Connection, bool ScreenOnly) : FScreenOnly(ScreenOnly) {
        FScreenWidth = DisplayWidth(Connection, DefaultScreen(Connection));
        FScreenHeight = DisplayHeight(Connection, DefaultScreen(Connection));
        XSelectInput(Connection, DefaultRootWindow(Connection), SubstructureNotifyMask);
        XSync(Connection, False);
    }

    // Takes one event; what it tells, counted from Start.
    void Take(const XEvent& Event, TClock::time_point Start) {
        switch (Event.type) {
        case CreateNotify:
            FWindows[Event.xcreatewindow.window] = {Event.xcreatewindow.width,
                                                    Event.xcreatewindow.height, false};
            break;
        case ConfigureNotify:
            FWindows[Event.xconfigure.window].Width = Event.xconfigure.width;
            FWindows[Event.xconfigure.window].Height = Event.xconfigure.height;
            break;
        case MapNotify:
            FWindows[Event.xmap.window].Mapped = true;
            break;
        case UnmapNotify:
            FWindows[Event.xunmap.window].Mapped = false;
            break;
        default:
            return;
        }
        Note(std::chrono::duration<double, std::milli>(TClock::now() - Start).count());
    }

    bool Done() const { return FScreen && FCard; }
    std::optional<double> Screen() const { return FScreen; }
    std::optional<double> Card() const { return FCard; }

private:
    bool Covers(const TWindowState& Window) const {
        return Window.Width >= FScreenWidth && Window.Height >= FScreenHeight;
    }

    void Note(double Milliseconds) {
        for (const auto& [Id, Window] : FWindows) {
            if (!Window.Mapped)
                continue;
            if (!FScreen && Covers(Window)) {
                FScreen = Milliseconds;
                if (FScreenOnly)
                    FCard = Milliseconds;
            } else if (FScreen && !FCard && !Covers(Window) && Window.Width > 1 &&
                       Window.Height > 1)
                FCard = Milliseconds;
        }
    }

    bool FScreenOnly;
    int FScreenWidth = 0;
    int FScreenHeight = 0;
    std::map<Window, TWindowState> FWindows;
    std::optional<double> FScreen;
    std::optional<double> FCard;
};

} // namespace

int main(int argc, char** argv) {
    const bool ScreenOnly = argc > 2 && std::string_view(argv[2]) == "--screen-only";
    char** Command = argv + (ScreenOnly ? 3 : 2);
    if (argc < (ScreenOnly ? 4 : 3)) {
        std::fprintf(stderr,
                     "usage: x11_start_events SECONDS [--screen-only] PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* Connection = XOpenDisplay(nullptr);
    if (!Connection) {
        std::fprintf(stderr, "x11_start_events: no X display\n");
        return 1;
    }
    TStartWatch Watch(Connection, ScreenOnly);
    const auto Bound = std::chrono::seconds(std::atoi(argv[1]));
    const TClock::time_point Start = TClock::now();
    pid_t Program = 0;
    if (posix_spawnp(&Program, Command[0], nullptr, nullptr, Command, environ) != 0) {
        std::fprintf(stderr, "x11_start_events: cannot start %s\n", Command[0]);
        return 1;
    }
    pollfd Events{ConnectionNumber(Connection), POLLIN, 0};
    while (!Watch.Done() && TClock::now() - Start < Bound) {
        while (XPending(Connection) > 0) {
            XEvent Event;
            XNextEvent(Connection, &Event);
            Watch.Take(Event, Start);
        }
        poll(&Events, 1, 100);
    }
    kill(Program, SIGTERM);
    waitpid(Program, nullptr, 0);
    XCloseDisplay(Connection);
    if (!Watch.Done()) {
        std::fprintf(stderr, "x11_start_events: %s showed %s within %s s\n", Command[0],
                     Watch.Screen() ? "no card" : "no screen", argv[1]);
        return 1;
    }
    std::printf("%.1f %.1f\n", *Watch.Screen(), *Watch.Card());
    return 0;
}
