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

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <iostream>

namespace {

// The figure numbers, one a line, that go without a photograph of their own.
QSet<QString> ReadNumberList(const QString& Path) {
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly | QIODevice::Text))
        throw EFOpenError(Path.toStdString());
    QSet<QString> Numbers;
    for (const QByteArray& Line : File.readAll().split('\n'))
        if (!Line.trimmed().isEmpty())
            Numbers.insert(QString::fromLatin1(Line.trimmed()));
    return Numbers;
}

void DrawPhotographs(TArtWriter& Writer, const std::vector<TArtFigure>& Figures,
                     const QSet<QString>& LeftOut) {
    const TPhotoPlan Plan(Figures, LeftOut);
    for (const TPhoto& Photo : Plan.Photos())
        Writer.AddJpeg(Photo.Name, TFigurePortrait::Draw(*Photo.Figure, Photo.Size));
    std::cout << "Photographs: " << Plan.Photos().size() << "; left to their sculpt's:";
    for (const QString& Number : Plan.Missing())
        std::cout << ' ' << Number.toStdString();
    std::cout << '\n';
}

void DrawAll(const QString& Folder, const std::string& MasterPath, const QString& NoPhotoPath) {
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
        DrawAll(QString::fromLocal8Bit(argv[1]), argv[2], QString::fromLocal8Bit(argv[3]));
    } catch (const Exception& Error) {
        std::cerr << "tvrart: " << Error.Message() << '\n';
        return 1;
    }
    return 0;
}
