#pragma once

#include <QObject>
#include <QPointF>

struct wl_keyboard;
struct wl_pointer;
struct wl_seat;
struct wl_surface;
// The compositor's surfaces are known only by their address.
Q_DECLARE_OPAQUE_POINTER(wl_surface*)

// What a seat's user does over the program's surfaces: keys pressed while they have the
// keyboard, buttons pressed and where the pointer stands while it is over one of them. The
// pointer shows no cursor there.
class TSeatInput : public QObject {
    Q_OBJECT
public:
    explicit TSeatInput(wl_seat* Seat, QObject* Parent = nullptr);
    ~TSeatInput() override;

signals:
    void KeyPressed();
    void ButtonPressed();
    // The pointer came over Surface or moved there, to Position in its surface pixels.
    void PointerAt(wl_surface* Surface, QPointF Position);

private:
    static void Capabilities(void* Data, wl_seat* Seat, uint32_t Capabilities);
    static void Key(void* Data, wl_keyboard* Keyboard, uint32_t Serial, uint32_t Time, uint32_t Key,
                    uint32_t State);
    static void Enter(void* Data, wl_pointer* Pointer, uint32_t Serial, wl_surface* Surface,
                      int32_t X, int32_t Y);
    static void Motion(void* Data, wl_pointer* Pointer, uint32_t Time, int32_t X, int32_t Y);
    static void Button(void* Data, wl_pointer* Pointer, uint32_t Serial, uint32_t Time,
                       uint32_t Button, uint32_t State);
    void Listen(uint32_t Capabilities);

    wl_seat* FSeat;
    wl_keyboard* FKeyboard = nullptr;
    wl_pointer* FPointer = nullptr;
    wl_surface* FPointerSurface = nullptr;
};
