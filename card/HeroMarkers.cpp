/*
 * Stacks level pictures on a panel and later shows as many as a hero's level, in reverse order.
 * The tops stored by the constructor serve PlaceForLevel as row positions.
 */
#include "card/HeroMarkers.h"

#include "card/CardImages.h"
#include "platform/controls/Image.h"

#include <string>

THeroMarkers::THeroMarkers(QWidget& Panel, int CentreX) {
    for (int Level = 1; Level <= Count; ++Level) {
        auto* Image = new TImage(&Panel);
        Image->setObjectName(QString("HeroMarker%1").arg(Level));
        LoadImageResource(*Image, "HERO_LEVEL_" + std::to_string(Level), true);
        const int Top = (Level - 1) * 32 + 54;
        Image->move(CentreX - Image->width() / 2, Top);
        Image->SetTransparent(true);
        Image->raise();
        FMarkers[Level - 1] = {Top, Image};
    }
}

void THeroMarkers::Show(bool Visible) {
    for (const TMarker& Marker : FMarkers)
        Marker.Image->setVisible(Visible);
}

void THeroMarkers::PlaceForLevel(int Level, int Left) {
    for (int Marker = 1; Marker <= Count; ++Marker) {
        TImage& Image = *FMarkers[Marker - 1].Image;
        Image.setVisible(Marker <= Level);
        // For level 3, marker 1 takes the top of entry 2, which is 118, and marker 3 that of entry
        // 0, 54.
        if (Marker <= Level)
            Image.move(Left, FMarkers[Level - Marker].Top);
    }
}
