#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// The kinds of resource the executables carry. Each kind has its own folder in Qt's resource
// system, and names are stored there in capitals.
enum TResourceKind { RT_BITMAP, RT_RCDATA, RT_STRING };

struct TResourceName {
    TResourceKind Kind;
    std::string Name;
};

// The resource's path in Qt's resource system, the name found without regard to case; empty when
// the executable carries no resource of that name and kind.
QString FindResourceA(const std::string& Name, TResourceKind Kind);

// The whole resource; raises EResNotFound naming it when missing.
QByteArray LoadResourceBytes(const std::string& Name, TResourceKind Kind);
// The whole resource, or nothing when the executable does not carry it: one lookup for a caller
// that has a stand-in for a missing resource.
std::optional<QByteArray> TryLoadResourceBytes(const std::string& Name, TResourceKind Kind);

// Every resource the executable carries, sorted by name.
std::vector<TResourceName> EnumResourceNames();

// "BITMAP", "RCDATA" or "STRING".
std::string ResourceKindName(TResourceKind Kind);
