#pragma once

#include "MasterFigures.h"

#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

// One figure photograph to draw.
struct TPhoto {
    const TArtFigure* Figure;
    QString Name; // resource name, "R001_JPG"
    QSize Size;
};

// Decides which figures get a photograph, under which name and at which size. Chests share one
// picture, a multi-base figure has one photograph for its four parts, and the figures the master
// data lists as left out go without, so that the card shows their sculpt's photograph.
class TPhotoPlan {
public:
    // Raises Exception when a left-out figure has no sculpt with a photograph to fall back to.
    TPhotoPlan(const std::vector<TArtFigure>& Figures, const QSet<QString>& LeftOut);

    const std::vector<TPhoto>& Photos() const { return FPhotos; }
    // Numbers of the figures left without a photograph on purpose.
    const QStringList& Missing() const { return FMissing; }

    // A figure number in resource-name form: "R001" gives "R001_JPG", "003" gives "R003_JPG".
    static QString ResourceName(const QString& Number);

private:
    static bool IsLaterMultiBasePart(const QString& Number);
    static QSize SizeFor(const QString& Number);

    std::vector<TPhoto> FPhotos;
    QStringList FMissing;
};
