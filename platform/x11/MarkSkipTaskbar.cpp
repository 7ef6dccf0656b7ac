/*
 * Reads the window's _NET_WM_STATE, works out which of the two skip states it lacks and appends
 * just those. One error trap spans the reading and the writing, and its result is checked once at
 * the end.
 */
#include "platform/x11/MarkSkipTaskbar.h"

#include "data/Exceptions.h"

#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

// After Qt's headers, whose names Xlib's macros would replace.
#include "platform/x11/X11Display.h"
#include "platform/x11/XErrorTrap.h"

#include <X11/Xatom.h>

namespace {

// The atoms a window's atom-list property holds.
std::vector<Atom> AtomsOf(Display* Connection, Window Id, Atom Property) {
    Atom Type;
    int Format;
    unsigned long Count, After;
    unsigned char* Data = nullptr;
    std::vector<Atom> Atoms;
    // Reads at most 1024 atoms from the start of the property. Xlib hands over 32-bit items as an
    // array of longs, which is why Data can be read as Atom values. A property that is absent or
    // of another type gives an empty list.
    if (XGetWindowProperty(Connection, Id, Property, 0, 1024, False, XA_ATOM, &Type, &Format,
                           &Count, &After, &Data) == Success &&
        Data) {
        if (Type == XA_ATOM && Format == 32)
            Atoms.assign(reinterpret_cast<Atom*>(Data), reinterpret_cast<Atom*>(Data) + Count);
        XFree(Data);
    }
    return Atoms;
}

// With only the taskbar state present, the result holds just the pager state; with both present it
// is empty and nothing is written.
std::vector<Atom> MissingStates(Display* Connection, Window Id, Atom Property) {
    const std::vector<Atom> Present = AtomsOf(Connection, Id, Property);
    std::vector<Atom> Missing;
    for (const char* Name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const Atom State = XInternAtom(Connection, Name, False);
        if (std::ranges::find(Present, State) == Present.end())
            Missing.push_back(State);
    }
    return Missing;
}

} // namespace

void MarkSkipTaskbar(QWidget& Window) {
    Display* Connection = QtDisplay();
    if (!Connection)
        return;
    const ::Window Id = Window.winId();
    TXErrorTrap Trap(Connection);
    const Atom Property = XInternAtom(Connection, "_NET_WM_STATE", False);
    std::vector<Atom> Missing = MissingStates(Connection, Id, Property);
    // Appending leaves the states already in the list untouched, where replacing would drop them.
    if (!Missing.empty())
        XChangeProperty(Connection, Id, Property, XA_ATOM, 32, PropModeAppend,
                        reinterpret_cast<unsigned char*>(Missing.data()), int(Missing.size()));
    // The change has no reply of its own, so a refusal is known only after Ok() has synchronised.
    if (!Trap.Ok())
        throw Exception("Cannot keep the window " + std::to_string(Id) +
                        " out of the taskbar: the X server refuses its state");
}
