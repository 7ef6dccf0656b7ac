#pragma once

#include <QObject>
#include <QSize>

#include <memory>

class TShmBuffer;
class TWaylandConnection;
struct TWaylandOutput;
struct wl_surface;
struct wp_viewport;
struct zwlr_layer_surface_v1;

// A black surface over the whole of one output, on the overlay layer above every window and
// panel, that takes the keyboard while it is there. It turns black once the compositor has given
// it its size, which it follows.
class TOutputCover : public QObject {
    Q_OBJECT
public:
    TOutputCover(TWaylandConnection& Connection, const TWaylandOutput& Output);
    ~TOutputCover() override;

    const TWaylandOutput& Output() const { return FOutput; }
    wl_surface* Surface() const { return FSurface; }
    // In surface pixels; empty until the compositor has given the size.
    QSize Size() const { return FSize; }

signals:
    // The compositor gave the cover its first size or another one.
    void Resized(QSize Size);
    // The compositor took the cover away, as it does when the output goes.
    void Closed();

private:
    static void Configure(void* Data, zwlr_layer_surface_v1* Layer, uint32_t Serial, uint32_t Width,
                          uint32_t Height);
    static void Close(void* Data, zwlr_layer_surface_v1* Layer);
    void FillBlack();

    TWaylandConnection& FConnection;
    const TWaylandOutput& FOutput;
    wl_surface* FSurface = nullptr;
    zwlr_layer_surface_v1* FLayer = nullptr;
    wp_viewport* FViewport = nullptr;
    std::unique_ptr<TShmBuffer> FBlack;
    QSize FSize;
};
