#pragma once

#include "data/FigStats.h"

#include <QColor>
#include <QString>

class QPainter;
class QRect;

// The list's background colour for a special ability, by its colour word.
QColor AbilityListColour(TFigStats Ability);

// Paints one item of the abilities list into Rect: the ability's colour behind it, its bitmap in
// a square at the left (a circle's drawn see-through), and Text on one line, vertically centred,
// cut with an ellipsis. Canvas comes with the list's font and pen; the selected item is told
// apart by bold text.
void DrawAbilityItem(QPainter& Canvas, const QRect& Rect, TFigStats Ability, const QString& Text,
                     bool Selected);
