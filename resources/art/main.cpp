// tvrart: draws every picture the executables carry into a folder, with the Qt resource
// collection that lists them and a contact sheet of the whole set.
// Usage: tvrart OUTPUT_FOLDER MASTER_XML NO_PHOTO_LIST

#include "ArtWriter.h"
#include "CardBackgroundArt.h"
#include "ContactSheet.h"
#include "DialArt.h"
#include "FigurePortrait.h"
#include "IconArt.h"
#include "MasterFigures.h"
#include "PhotoPlan.h"
#include "TreasureArt.h"

#include "data/Exceptions.h"
#include "data/FileText.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>

#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

// The figure numbers, one a line, that go without a photograph of their own; Windows-1252 like
// the master data, so the numbers compare byte for byte.
std::set<std::string> ReadNumberList(const std::string& Path) {
    std::set<std::string> Numbers;
    for (const QByteArray& Line :
         QByteArray::fromStdString(LoadFileText(Path, {1 << 20, "a number list takes"}))
             .split('\n'))
        if (const QByteArray Number = Line.trimmed(); !Number.isEmpty())
            Numbers.insert(Number.toStdString());
    return Numbers;
}

void DrawPhotographs(TArtWriter& Writer, const std::vector<IFigurePtr>& Figures,
                     const std::set<std::string>& LeftOut) {
    const TPhotoPlan Plan(Figures, LeftOut);
    for (const TPhoto& Photo : Plan.Photos())
        Writer.AddJpeg(Photo.Name, TFigurePortrait::Draw(*Photo.Figure, Photo.Size));
    std::cout << "Photographs: " << Plan.Photos().size() << "; left to their sculpt's:";
    for (const std::string& Number : Plan.Missing())
        std::cout << ' ' << Number;
    std::cout << '\n';
}

void DrawAll(const QString& Folder, const std::string& MasterPath, const std::string& NoPhotoPath) {
    TArtWriter Writer;
    TCardBackgroundArt().Draw(Writer);
    TDialArt().Draw(Writer);
    TIconArt().Draw(Writer);
    TTreasureArt().Draw(Writer);
    DrawPhotographs(Writer, TMasterFigures::Load(MasterPath), ReadNumberList(NoPhotoPath));

    if (!QDir().mkpath(Folder))
        throw EFCreateError(Folder.toStdString());
    Writer.Save(Folder, "art.qrc");
    TContactSheet::Save(Writer.Pictures(), QDir(Folder).filePath("contact_sheet.png"));
    std::cout << "Pictures: " << Writer.Pictures().size() << ", " << Writer.TotalBytes(Folder)
              << " bytes\n";
}

} // namespace

int main(int argc, char* argv[]) {
    // No display is needed: fonts and painting work on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication Application(argc, argv);
    if (argc != 4) {
        std::cerr << "Usage: tvrart OUTPUT_FOLDER MASTER_XML NO_PHOTO_LIST\n";
        return 2;
    }
    try {
        DrawAll(QString::fromLocal8Bit(argv[1]), argv[2], argv[3]);
    } catch (const Exception& Error) {
        std::cerr << "tvrart: " << Error.Message() << '\n';
        return 1;
    }
    return 0;
}
