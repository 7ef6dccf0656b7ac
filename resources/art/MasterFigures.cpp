#include "MasterFigures.h"

#include "data/AnsiText.h"
#include "data/Exceptions.h"
#include "data/StrToInt.h"

#include <pugixml.hpp>

#include <filesystem>

namespace {

QString Text(const pugi::xml_node& Node, const char* Name) {
    // Attribute values are raw Windows-1252 bytes: the file has no declaration to convert by.
    return QString::fromStdString(AnsiToUtf8(Node.attribute(Name).value())).trimmed();
}

TArtFigure ReadFigure(const pugi::xml_node& Entry) {
    TArtFigure Figure;
    Figure.Number = Text(Entry, "num");
    Figure.Name = Text(Entry, "name");
    Figure.Faction = Text(Entry, "faction");
    Figure.Mount = Text(Entry, "mount");
    Figure.Sculpt = Text(Entry, "sculpt");
    Figure.Range = StrToIntDef(Entry.attribute("range").value(), 0);
    for (const pugi::xml_node& Click : Entry.children("stats"))
        for (const pugi::xml_attribute& Value : Click.attributes())
            if (QString(Value.value()).compare("true", Qt::CaseInsensitive) == 0)
                Figure.Abilities.insert(QString(Value.name()));
    return Figure;
}

} // namespace

std::vector<TArtFigure> TMasterFigures::Load(const std::string& Path) {
    if (!std::filesystem::is_regular_file(Path))
        throw EFOpenError(Path);
    pugi::xml_document Document;
    const pugi::xml_parse_result Result =
        Document.load_file(Path.c_str(), pugi::parse_default, pugi::encoding_utf8);
    if (!Result)
        throw EXmlError(Path + ": " + Result.description());
    std::vector<TArtFigure> Figures;
    for (const pugi::xml_node& Entry : Document.first_child().children()) {
        if (Entry.type() != pugi::node_element)
            continue;
        TArtFigure Figure = ReadFigure(Entry);
        if (!Figure.Number.isEmpty())
            Figures.push_back(std::move(Figure));
    }
    return Figures;
}
