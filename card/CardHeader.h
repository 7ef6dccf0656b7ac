#pragma once

#include "data/FigureDef.h"

#include <QString>

#include <array>
#include <exception>

class QWidget;
class TImage;
class TLabel;
class TPlayerPhotographs;

// The top of a card: the photograph, the faction and expansion icons, the rank's stars, the
// number and the points, the range with its arrow, and a warrior's front arc.
class TCardHeader {
public:
    // Makes the parts on Panel, each at its place; the player's photographs come from
    // Photographs.
    TCardHeader(QWidget& Panel, TPlayerPhotographs& Photographs);

    // Hides every part but the points and the arc.
    void Hide();
    void ClearPoints();
    // Shows Figure's photograph, icons and number and the values of Shown, the part of Figure on
    // show. A bad photograph in the pics folder costs the header nothing else: its error is
    // returned once the header is filled (see LoadFigurePicture).
    std::exception_ptr Fill(const IFigure& Figure, const IFigure& Shown);
    // The pics file whose photograph was still being decoded when the header was last filled:
    // the carried photograph stands in for it. Empty when none.
    const QString& AwaitedPhotograph() const { return FAwaitedPhotograph; }
    // The lower edge of the photograph.
    int PhotographBottom() const;

private:
    // The parts that an empty card hides.
    std::array<QWidget*, 7> HiddenWhenEmpty() const;
    void Place(bool Chest);
    void ShowFactionIcon(const IFigure& Shown);
    void ShowExpansionIcon(const IFigure& Figure);
    void ShowStars(const IFigure& Shown);
    void ShowRange(const IFigure& Shown);
    void ShowArc(const IFigure& Shown);

    TPlayerPhotographs& FPhotographs;
    QString FAwaitedPhotograph;
    TImage* FPhotograph;
    TImage* FFaction;
    TImage* FExpansion;
    TImage* FStars;
    TImage* FArrow;
    TImage* FArc;
    TLabel* FNumber;
    TLabel* FPoints;
    TLabel* FRange;
};
