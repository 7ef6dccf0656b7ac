#pragma once

#include "data/FigListMaster.h"
#include "data/FigureDef.h"

#include <string>
#include <vector>

// The master list as the saver builds it from the master data the executable carries; built on
// the first call.
const TFigListMaster& EmbeddedMasterList();
// Its registered figures in registry order.
const std::vector<IFigurePtr>& EmbeddedFigures();

// The photograph the card asks for first: the number's own, or the one picture of all chests.
// Names are looked up without regard to case.
std::string OwnPhotographName(const IFigure& Figure);

// The photograph the card ends up showing: its own, else that of its sculpt or base figure;
// empty when the executable carries neither.
std::string ShownPhotographName(const IFigure& Figure);
