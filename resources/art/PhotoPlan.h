#pragma once

#include "data/FigureDef.h"

#include <QSize>
#include <QString>

#include <set>
#include <string>
#include <vector>

// One figure photograph to draw.
struct TPhoto {
    IFigurePtr Figure;
    QString Name; // resource name in capitals, "R001_JPG"
    QSize Size;
    // With the figure's number drawn in; never on a sculpt's photograph that another figure
    // shows in place of its own, where the number would name the other figure.
    bool Numbered = true;
};

// Decides which figures get a photograph, under which name and at which size. Each photograph is
// named as the card asks for it (PictureResourceName). Chests share one picture drawn with the
// treasure art, a multi-base figure has one photograph for its four parts, and the figures the
// master data lists as left out go without, so that the card shows their sculpt's photograph.
class TPhotoPlan {
public:
    // Figures are the figure entries of the master data; LeftOut holds figure numbers. Raises
    // Exception when a left-out figure has no sculpt with a photograph to fall back to.
    TPhotoPlan(const std::vector<IFigurePtr>& Figures, const std::set<std::string>& LeftOut);

    const std::vector<TPhoto>& Photos() const { return FPhotos; }
    // Numbers of the figures left without a photograph on purpose.
    const std::vector<std::string>& Missing() const { return FMissing; }

    // The resource name, in capitals, of the photograph of Number for a figure of Kind.
    static QString PhotoName(const std::string& Number, TFigureKind Kind);

private:
    static bool HasOwnPhotograph(const IFigure& Figure);
    static QSize SizeFor(const IFigure& Figure);

    std::vector<TPhoto> FPhotos;
    std::vector<std::string> FMissing;
};
