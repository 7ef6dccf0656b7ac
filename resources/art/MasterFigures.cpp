#include "MasterFigures.h"

#include "data/XmlTree.h"

std::vector<IFigurePtr> TMasterFigures::Load(const std::string& Path) {
    return Read(*LoadXmlFile(Path, {256 << 20, "master data takes"}));
}

std::vector<IFigurePtr> TMasterFigures::Parse(std::string_view Text) {
    return Read(*ParseXmlText(Text));
}

// Every element below the root is a figure entry, as the master list reads them.
std::vector<IFigurePtr> TMasterFigures::Read(const TXmlDocument& Document) {
    std::vector<IFigurePtr> Figures;
    for (TXmlNode* Entry = FirstChild(FirstChild(Document.Node())); Entry;
         Entry = NextSibling(Entry))
        Figures.push_back(NewFigure(Entry));
    return Figures;
}
