/*
 * Looks resources up as paths in Qt's resource system and reads them out whole. A path is built
 * from kind, density and name in capitals, and an empty path stands for a missing resource all the
 * way to the reader. The loaders share that one reader and differ in what they make of a miss: an
 * error, nothing, or a second try at density 1.
 */
#include "platform/system/Resources.h"

#include "data/Exceptions.h"
#include "platform/system/AnsiString.h"
#include "platform/system/ImagePages.h"

#include <QDirIterator>
#include <QFile>
#include <QResource>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// EnumResourceNames walks this list, so a kind left out of it could be loaded but would not be
// listed.
constexpr std::array AllKinds{RT_BITMAP, RT_RCDATA, RT_STRING};

QString FolderOf(TResourceKind Kind, int Density = 1) {
    return ":" + ResourcePrefix(Kind, Density) + "/";
}

// The name "logo" of kind RT_BITMAP at density 2 becomes ":/BITMAP@2x/LOGO". An empty name would
// leave the folder's own path, so it counts as not found.
QString FindResourceAt(const std::string& Name, TResourceKind Kind, int Density) {
    const QString Path = FolderOf(Kind, Density) + FromAnsi(Name).toUpper();
    return !Name.empty() && QFile::exists(Path) ? Path : QString();
}

// The resource's bytes, a copy: the executable's image keeps them compressed, and the pages read
// for them are let go, as nothing reads them again soon.
std::optional<QByteArray> ReadResource(const QString& Path) {
    QFile Resource(Path);
    if (Path.isEmpty() || !Resource.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read before the pages are let go, or they would have to be fetched again.
    QByteArray Bytes = Resource.readAll();
    const QResource Stored(Path);
    LetImagePagesGo(Stored.data(), static_cast<std::size_t>(Stored.size()));
    return Bytes;
}

} // namespace

QString ResourcePrefix(TResourceKind Kind, int Density) {
    const QString Folder = "/" + FromAnsi(ResourceKindName(Kind));
    return Density == 1 ? Folder : Folder + "@" + QString::number(Density) + "x";
}

QString FindResourceA(const std::string& Name, TResourceKind Kind) {
    return FindResourceAt(Name, Kind, 1);
}

QByteArray LoadResourceBytes(const std::string& Name, TResourceKind Kind) {
    std::optional<QByteArray> Bytes = TryLoadResourceBytes(Name, Kind);
    if (!Bytes)
        throw EResNotFound(Name);
    return std::move(*Bytes);
}

std::optional<QByteArray> TryLoadResourceBytes(const std::string& Name, TResourceKind Kind) {
    return ReadResource(FindResourceA(Name, Kind));
}

std::optional<TResourceAtDensity> TryLoadResourceAt(const std::string& Name, TResourceKind Kind,
                                                    int Density) {
    if (Density != 1) {
        if (std::optional<QByteArray> Bytes = ReadResource(FindResourceAt(Name, Kind, Density)))
            return TResourceAtDensity{std::move(*Bytes), Density};
    }
    // The result says 1 here, whatever was asked for, so the caller can tell which density it got.
    if (std::optional<QByteArray> Bytes = TryLoadResourceBytes(Name, Kind))
        return TResourceAtDensity{std::move(*Bytes), 1};
    return std::nullopt;
}

std::vector<TResourceName> EnumResourceNames() {
    std::vector<TResourceName> Names;
    for (const TResourceKind Kind : AllKinds) {
        QDirIterator Entries(FolderOf(Kind), QDir::Files);
        while (Entries.hasNext())
            Names.push_back({Kind, ToAnsi(Entries.nextFileInfo().fileName())});
    }
    // The folder walk promises no order. A name held by two kinds lists RT_BITMAP before
    // RT_RCDATA.
    std::sort(Names.begin(), Names.end(), [](const TResourceName& A, const TResourceName& B) {
        return std::tie(A.Name, A.Kind) < std::tie(B.Name, B.Kind);
    });
    return Names;
}

// ResourcePrefix builds the folder names from these strings, so they have to match the folders in
// the resource collection.
std::string ResourceKindName(TResourceKind Kind) {
    switch (Kind) {
    case RT_BITMAP:
        return "BITMAP";
    case RT_RCDATA:
        return "RCDATA";
    case RT_STRING:
        return "STRING";
    }
    return {};
}
