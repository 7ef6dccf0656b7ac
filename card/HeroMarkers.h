#pragma once

#include <array>

class QWidget;
class TImage;

// The five hero-level markers of a card. Marker n has a home top, that of dial row n - 1; a hero
// of level L shows markers 1 to L, marker L on the first row and marker 1 on row L - 1.
class THeroMarkers {
public:
    static constexpr int Count = 5;

    // Makes the markers on Panel, centred on x = CentreX at their home tops.
    THeroMarkers(QWidget& Panel, int CentreX);

    void Show(bool Visible);
    // Shows the markers of Level (1 to 5) at Left, each on the row of its level, and hides the
    // others.
    void PlaceForLevel(int Level, int Left);

private:
    struct TMarker {
        int Top;
        TImage* Image;
    };

    std::array<TMarker, Count> FMarkers;
};
