#pragma once

#include <QFont>

// The font the forms are laid out in: MS Sans Serif of PixelSize pixels, or where that face is
// missing one of Arial's width, so that texts keep inside their places.
QFont FormFont(int PixelSize);
