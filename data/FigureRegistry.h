#pragma once

#include "data/FigureDef.h"
#include "data/StringHash.h"
#include "data/StringList.h"

#include <string>

// The process-wide figure registry: every figure of the master list under its number, and the
// registry numbers, its keys in sorted order. Registry indexes are positions in those numbers and
// mean the same figure to every list. Only the master list's build writes here.

// The number -> IFigure table.
IStringHash& FigureRegistry();

// The registered figure under Number; null when there is none.
IFigurePtr RegisteredFigure(const std::string& Number);

// The sorted keys of the registry; null until a master list build has set them.
const IStringListPtr& RegistryNumbers();
void SetRegistryNumbers(IStringListPtr Numbers);

// Empties the registry and drops its numbers, so that a master build starts from nothing.
void ResetFigureRegistry();
