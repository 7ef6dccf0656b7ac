#pragma once

#include <QSet>
#include <QString>

#include <string>
#include <vector>

// What a portrait needs to know of one figure entry of the master data.
struct TArtFigure {
    QString Number; // as written, "R001" or "D101 Chest"
    QString Name;
    QString Faction;
    QString Mount;
    QString Sculpt;
    int Range = 0;
    QSet<QString> Abilities; // attribute names of the abilities on any click
};

// Reads the figure entries of a master data file (Windows-1252 XML).
class TMasterFigures {
public:
    // Raises EFOpenError when the file cannot be read and EXmlError when it is no XML.
    static std::vector<TArtFigure> Load(const std::string& Path);
};
