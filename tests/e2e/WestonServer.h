#pragma once

#include "WaylandServer.h"

#include <QImage>
#include <QRgb>

// A headless weston of the test's own with its desktop shell: a compositor without the layer
// shell and without a seat. Its one output, "headless", shows a plain desktop of Desktop's colour
// (no panel) once the constructor returns; it never blanks or locks the screen by itself.
class TWestonServer : public TWaylandServer {
public:
    static constexpr QRgb Desktop = 0xff204060;

    explicit TWestonServer(int Width = 1280, int Height = 800);

    // The whole screen. Weston gives it to weston-screenshooter only because it runs with its
    // debugging protocols on.
    QImage Screenshot() const;
};
