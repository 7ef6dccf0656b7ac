#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// The kinds of resource the executables carry. Each kind has its own folder in Qt's resource
// system, and names are stored there in capitals. Pictures come at two densities: as the card
// shows them at its own size, and with twice the pixels a side for a card drawn larger, in a
// folder of their own under the same names.
enum TResourceKind { RT_BITMAP, RT_RCDATA, RT_STRING };

struct TResourceName {
    TResourceKind Kind;
    std::string Name;
};

// The prefix of Kind's folder at Density (1 or 2) in a resource collection: "/RCDATA" at 1,
// "/RCDATA@2x" at 2.
QString ResourcePrefix(TResourceKind Kind, int Density);

// The resource's path in Qt's resource system, the name found without regard to case; empty when
// the executable carries no resource of that name and kind.
QString FindResourceA(const std::string& Name, TResourceKind Kind);

// The whole resource; raises EResNotFound naming it when missing.
QByteArray LoadResourceBytes(const std::string& Name, TResourceKind Kind);
// The whole resource, or nothing when the executable does not carry it: one lookup for a caller
// that has a stand-in for a missing resource.
std::optional<QByteArray> TryLoadResourceBytes(const std::string& Name, TResourceKind Kind);

// A resource as found for a density: its bytes and the density they are drawn at.
struct TResourceAtDensity {
    QByteArray Bytes;
    int Density;
};

// The resource drawn at Density, or at density 1 when the executable does not carry it at
// Density; nothing when it carries neither.
std::optional<TResourceAtDensity> TryLoadResourceAt(const std::string& Name, TResourceKind Kind,
                                                    int Density);

// Every resource the executable carries at density 1, sorted by name.
std::vector<TResourceName> EnumResourceNames();

// "BITMAP", "RCDATA" or "STRING".
std::string ResourceKindName(TResourceKind Kind);
