#pragma once

#include "data/FigureDef.h"

#include <string>
#include <string_view>
#include <vector>

// The figure entries of the master data, each read as the program reads it (NewFigure), so that a
// picture shows the values the card shows. One figure per entry, in the order of the data; no
// master list is built, so only the figures' own values may be asked for.
class TMasterFigures {
public:
    // Raises EFOpenError when the file cannot be read and EXmlError when it is no XML.
    static std::vector<IFigurePtr> Load(const std::string& Path);
    // The same from the text of the master data; raises EXmlError.
    static std::vector<IFigurePtr> Parse(std::string_view Text);

private:
    static std::vector<IFigurePtr> Read(const TXmlDocument& Document);
};
