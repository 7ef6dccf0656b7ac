/*
 * Turns the events of a seat's keyboard and pointer into KeyPressed, ButtonPressed and PointerAt.
 * The constructor only listens to the seat; its capabilities event reaches Listen, which asks for
 * the devices or releases them. Device events then arrive in static functions that get the object
 * back from Data. Enter notes the surface in FPointerSurface, because a motion event does not name
 * it.
 */
#include "platform/wayland/SeatInput.h"

#include <wayland-client.h>

#include <unistd.h>

#include <utility>

namespace {

// Wayland's fixed-point numbers count in 1/256: a raw 384 is 1.5.
QPointF AsPoint(wl_fixed_t X, wl_fixed_t Y) {
    return {wl_fixed_to_double(X), wl_fixed_to_double(Y)};
}

// The keymap is of no use to a program that ends on any key.
void Keymap(void*, wl_keyboard*, uint32_t, int32_t Fd, uint32_t) {
    // The descriptor is ours once received; unclosed, one would leak with each keymap.
    close(Fd);
}

// Keys already down when the keyboard comes are no new press.
void KeyboardEnter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
// These handlers do nothing but must exist: libwayland aborts when an event arrives for an empty
// listener slot.
void KeyboardLeave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
void Modifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void RepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}
void SeatName(void*, wl_seat*, const char*) {}

void PointerLeave(void*, wl_pointer*, uint32_t, wl_surface*) {}
void Axis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}
void Frame(void*, wl_pointer*) {}
void AxisSource(void*, wl_pointer*, uint32_t) {}
void AxisStop(void*, wl_pointer*, uint32_t, uint32_t) {}
void AxisStep(void*, wl_pointer*, uint32_t, int32_t) {}

} // namespace

TSeatInput::TSeatInput(wl_seat* Seat, QObject* Parent) : QObject(Parent), FSeat(Seat) {
    static const wl_seat_listener Listener = {Capabilities, SeatName};
    wl_seat_add_listener(Seat, &Listener, this);
}

// The seat itself is left alone, as it came from outside.
TSeatInput::~TSeatInput() {
    if (FKeyboard)
        wl_keyboard_release(FKeyboard);
    if (FPointer)
        wl_pointer_release(FPointer);
}

void TSeatInput::Capabilities(void* Data, wl_seat*, uint32_t Capabilities) {
    static_cast<TSeatInput*>(Data)->Listen(Capabilities);
}

// A seat whose last keyboard or pointer goes makes ours inert: a new one is asked for when one
// comes again.
void TSeatInput::Listen(uint32_t Capabilities) {
    // The listeners are static because libwayland keeps their address and does not copy them.
    static const wl_keyboard_listener KeyboardListener = {Keymap, KeyboardEnter, KeyboardLeave,
                                                          Key,    Modifiers,     RepeatInfo};
    static const wl_pointer_listener PointerListener = {
        Enter, PointerLeave, Motion, Button, Axis, Frame, AxisSource, AxisStop, AxisStep, AxisStep};
    const bool Keyboard = Capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
    // The event carries the full set of capabilities, so it is compared with what is held. Going
    // from keyboard and pointer to pointer alone releases the keyboard and leaves the pointer as
    // it is.
    if (Keyboard && !FKeyboard) {
        FKeyboard = wl_seat_get_keyboard(FSeat);
        wl_keyboard_add_listener(FKeyboard, &KeyboardListener, this);
    } else if (!Keyboard && FKeyboard) {
        wl_keyboard_release(std::exchange(FKeyboard, nullptr));
    }
    const bool Pointer = Capabilities & WL_SEAT_CAPABILITY_POINTER;
    if (Pointer && !FPointer) {
        FPointer = wl_seat_get_pointer(FSeat);
        wl_pointer_add_listener(FPointer, &PointerListener, this);
    } else if (!Pointer && FPointer) {
        // The field is cleared with the release, so the destructor does not release the pointer
        // twice and a later one is asked for afresh.
        wl_pointer_release(std::exchange(FPointer, nullptr));
        FPointerSurface = nullptr;
    }
}

void TSeatInput::Key(void* Data, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t State) {
    // A release does not count, so letting go of a key held since before the start emits nothing.
    if (State == WL_KEYBOARD_KEY_STATE_PRESSED)
        emit static_cast<TSeatInput*>(Data)->KeyPressed();
}

// The cursor has to be set on each entry, with that entry's serial. The position is reported here
// too, since the pointer may come in and then rest without any motion.
void TSeatInput::Enter(void* Data, wl_pointer* Pointer, uint32_t Serial, wl_surface* Surface,
                       wl_fixed_t X, wl_fixed_t Y) {
    auto* Self = static_cast<TSeatInput*>(Data);
    // No cursor over a black screen.
    wl_pointer_set_cursor(Pointer, Serial, nullptr, 0, 0);
    Self->FPointerSurface = Surface;
    emit Self->PointerAt(Surface, AsPoint(X, Y));
}

void TSeatInput::Motion(void* Data, wl_pointer*, uint32_t, wl_fixed_t X, wl_fixed_t Y) {
    auto* Self = static_cast<TSeatInput*>(Data);
    // Motion comes only between an enter and its leave, so the surface noted last is the right
    // one.
    emit Self->PointerAt(Self->FPointerSurface, AsPoint(X, Y));
}

void TSeatInput::Button(void* Data, wl_pointer*, uint32_t, uint32_t, uint32_t, uint32_t State) {
    if (State == WL_POINTER_BUTTON_STATE_PRESSED)
        emit static_cast<TSeatInput*>(Data)->ButtonPressed();
}
