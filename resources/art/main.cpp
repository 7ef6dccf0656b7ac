// tvrart: draws every picture the executables carry into a folder, at both densities, with the
// Qt resource collection that lists them and a contact sheet of the whole set at each density,
// and the desktop icon in the folder icons/ as an icon theme lays it out.
// Usage: tvrart OUTPUT_FOLDER MASTER_XML NO_PHOTO_LIST

#include "AppIconArt.h"
#include "ArtPaint.h"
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

#include <array>
#include <iostream>
#include <set>
#include <string>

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

// Every picture is drawn twice: for the card at its own size, and with twice the pixels a side
// for a card drawn larger.
constexpr std::array Densities{1, 2};

void ReportPhotographs(const TPhotoPlan& Plan) {
    std::cout << "Photographs: " << Plan.Photos().size() << "; left to their sculpt's:";
    for (const std::string& Number : Plan.Missing())
        std::cout << ' ' << Number;
    std::cout << '\n';
}

// Draws every picture at Density into Writer and their contact sheet into Folder.
void DrawAtDensity(TArtWriter& Writer, const TPhotoPlan& Plan, int Density, const QDir& Folder) {
    SetDrawingDensity(Density);
    TCardBackgroundArt().Draw(Writer);
    TDialArt().Draw(Writer);
    TIconArt().Draw(Writer);
    TTreasureArt().Draw(Writer);
    for (const TPhoto& Photo : Plan.Photos())
        Writer.AddJpeg(Photo.Name,
                       TFigurePortrait::Draw(*Photo.Figure, Photo.Size, Photo.Numbered));
    TContactSheet::Save(
        Writer.PicturesAt(Density),
        Folder.filePath("contact_sheet" + TArtWriter::DensitySuffix(Density) + ".png"));
}

void ReportSizes(const TArtWriter& Writer, const QString& Folder) {
    for (const int Density : Densities)
        std::cout << "Pictures at " << Density << "x: " << Writer.PicturesAt(Density).size() << ", "
                  << Writer.TotalBytes(Folder, Density) << " bytes\n";
}

void DrawAll(const QString& Folder, const std::string& MasterPath, const std::string& NoPhotoPath) {
    const TPhotoPlan Plan(TMasterFigures::Load(MasterPath), ReadNumberList(NoPhotoPath));
    ReportPhotographs(Plan);
    if (!QDir().mkpath(Folder))
        throw EFCreateError(Folder.toStdString());
    TArtWriter Writer;
    for (const int Density : Densities)
        DrawAtDensity(Writer, Plan, Density, QDir(Folder));
    Writer.Save(Folder, "art.qrc");
    TAppIconArt::Save(QDir(Folder).filePath("icons"));
    ReportSizes(Writer, Folder);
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
