#pragma once

#include "ArtWriter.h"

#include <QImage>
#include <QString>

#include <vector>

// One sheet showing every drawn picture with its name, in the order drawn, for looking over the
// whole set at once. Small pictures are shown enlarged, the card background reduced. The sheet
// is drawn at the drawing density, its pictures placed by their size in units.
class TContactSheet {
public:
    static QImage Compose(const std::vector<TArtPicture>& Pictures);
    // Raises EFCreateError when the file cannot be written.
    static void Save(const std::vector<TArtPicture>& Pictures, const QString& Path);

private:
    static QSize ShownSize(const QImage& Picture);
};
