#pragma once

#include "data/FigureDef.h"

#include <QImage>
#include <QSize>

// A figure's photograph: the painted miniature of that figure on its base, in its faction's
// colours, before a backdrop, with its number in a corner. Kind, pose and gear come from the
// figure's data and a seed taken from its number, so each figure looks like itself and no other.
// Only the figure's own values are read: it needs no master list.
class TFigurePortrait {
public:
    enum class TKind { Warrior, Archer, Caster, Mounted, Castle, Dragon, Engine, Monster, Titan };

    static TKind KindOf(const IFigure& Figure);
    // The figure's photograph, with its number in the corner when Numbered.
    static QImage Draw(const IFigure& Figure, const QSize& Size, bool Numbered = true);
};
