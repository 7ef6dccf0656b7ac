#pragma once

#include <QFont>
#include <QString>

// The font the forms are laid out in: Face ("MS Sans Serif" or "Arial") of PixelSize pixels, or
// where that face is missing one of Arial's metrics (Liberation Sans, which the program's
// dependencies bring), so that texts keep inside their places.
QFont FormFont(int PixelSize, const QString& Face = "MS Sans Serif");
