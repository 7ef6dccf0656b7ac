/*
 * Walks the root window's direct children, stopping at the first that carries the version
 * property.
 */
#include "platform/x11/XScreenSaverDaemon.h"

#include "platform/x11/XErrorTrap.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A window that goes while it is looked at carries nothing.
bool CarriesProperty(Display* Connection, Window Candidate, Atom Property) {
    Atom Type = None;
    int Format = 0;
    unsigned long Count = 0;
    unsigned long After = 0;
    unsigned char* Value = nullptr;
    TXErrorTrap Trap(Connection);
    // Asks for zero length: the type alone tells whether the property exists, and Xlib still
    // allocates a byte for an empty value, hence the XFree.
    const bool Read =
        XGetWindowProperty(Connection, Candidate, Property, 0, 0, False, AnyPropertyType, &Type,
                           &Format, &Count, &After, &Value) == Success;
    if (Value)
        XFree(Value);
    return Trap.Ok() && Read && Type != None;
}

} // namespace

bool XScreenSaverDaemonRuns(Display* Connection) {
    // With True the atom is looked up, not created; None means no client has interned the name, so
    // no window can carry it.
    const Atom Version = XInternAtom(Connection, "_SCREENSAVER_VERSION", True);
    if (Version == None)
        return false;
    Window Root = 0;
    Window Parent = 0;
    Window* Children = nullptr;
    unsigned int Count = 0;
    if (!XQueryTree(Connection, DefaultRootWindow(Connection), &Root, &Parent, &Children, &Count))
        return false;
    bool Found = false;
    for (unsigned int Index = 0; Index < Count && !Found; ++Index)
        Found = CarriesProperty(Connection, Children[Index], Version);
    // Xlib leaves the list null when the root has no children.
    if (Children)
        XFree(Children);
    return Found;
}
