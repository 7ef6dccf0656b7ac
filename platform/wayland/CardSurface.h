#pragma once

#include <QPoint>

#include <memory>

class QImage;
class TShmBuffer;
class TWaylandConnection;
struct wl_callback;
struct wl_subsurface;
struct wl_surface;
struct wp_viewport;

// A picture over a parent surface, moved across it: a surface of its own, whose moves the
// compositor applies with the parent's next commit. A move commits the parent at once when the
// compositor has shown the last one; otherwise the card goes to the latest place with the next
// frame, so the moves never run ahead of what the output shows. Input over the card goes to the
// parent.
class TCardSurface {
public:
    TCardSurface(TWaylandConnection& Connection, wl_surface* Parent);
    ~TCardSurface();
    TCardSurface(const TCardSurface&) = delete;
    TCardSurface& operator=(const TCardSurface&) = delete;

    // Shows Picture at its device pixel ratio: its device-independent size in surface pixels.
    void Show(const QImage& Picture);
    // Puts the picture's top left at Position in the parent's surface pixels.
    void MoveTo(QPoint Position);

private:
    static void FrameShown(void* Data, wl_callback* Callback, uint32_t Time);
    // Commits the parent at once, or with the next frame while the compositor has yet to show
    // the last commit.
    void PresentSoon();
    void Present();

    TWaylandConnection& FConnection;
    wl_surface* FParent;
    wl_surface* FSurface = nullptr;
    wl_subsurface* FSubsurface = nullptr;
    wp_viewport* FViewport = nullptr;
    std::unique_ptr<TShmBuffer> FPicture;
    wl_callback* FFrame = nullptr;
    QPoint FPosition;
    bool FMoved = false;
};
