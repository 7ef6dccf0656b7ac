/*
 * Keeps the drawn pictures in memory until Save writes one image file for each and then a Qt
 * resource collection pointing at those files. A picture's name, density and format make up its
 * file name, while its type and density choose its prefix in the collection. TotalBytes measures
 * the files on disk, so it belongs after a Save into the same folder.
 */
#include "ArtWriter.h"

#include "data/Exceptions.h"
#include "platform/system/Resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <map>

namespace {

// Fixed, so that the same drawing always gives the same bytes.
constexpr int JpegQuality = 92;

QString PrefixOf(const TArtPicture& Picture) {
    return ResourcePrefix(Picture.Type == TResourceType::RCDATA ? RT_RCDATA : RT_BITMAP,
                          Picture.Density());
}

} // namespace

void TArtWriter::Add(const QString& Name, TResourceType Type, TPictureFormat Format,
                     const QImage& Image) {
    // Capitals are enforced here, so the file names and aliases built later can rely on them.
    FPictures.push_back({Name.toUpper(), Type, Format, Image});
}

void TArtWriter::AddJpeg(const QString& Name, const QImage& Image) {
    Add(Name, TResourceType::RCDATA, TPictureFormat::Jpeg, Image);
}

std::vector<TArtPicture> TArtWriter::PicturesAt(int Density) const {
    std::vector<TArtPicture> Pictures;
    for (const TArtPicture& Picture : FPictures)
        if (Picture.Density() == Density)
            Pictures.push_back(Picture);
    return Pictures;
}

QString TArtWriter::DensitySuffix(int Density) {
    return Density == 1 ? QString() : "@" + QString::number(Density) + "x";
}

QString TArtWriter::FileName(const TArtPicture& Picture) {
    return Picture.Name + DensitySuffix(Picture.Density()) +
           (Picture.Format == TPictureFormat::Jpeg ? ".jpg" : ".bmp");
}

void TArtWriter::Save(const QString& Folder, const QString& CollectionName) const {
    const QDir Dir(Folder);
    for (const TArtPicture& Picture : FPictures) {
        const QString Path = Dir.filePath(FileName(Picture));
        // 24-bit colour for both formats: the bitmap loaders expect no alpha channel.
        const QImage Opaque = Picture.Image.convertToFormat(QImage::Format_RGB32);
        const bool Saved = Picture.Format == TPictureFormat::Jpeg
                               ? Opaque.save(Path, "JPG", JpegQuality)
                               : Opaque.save(Path, "BMP");
        // The first failure ends the run: files already written remain and the collection is not
        // touched. Folder must exist, since saving an image does not create it.
        if (!Saved)
            throw EFCreateError(Path.toStdString());
    }
    WriteCollection(Dir.filePath(CollectionName));
}

qint64 TArtWriter::TotalBytes(const QString& Folder, int Density) const {
    const QDir Dir(Folder);
    qint64 Total = 0;
    for (const TArtPicture& Picture : PicturesAt(Density))
        Total += QFileInfo(Dir.filePath(FileName(Picture))).size();
    return Total;
}

void TArtWriter::WriteCollection(const QString& Path) const {
    // Sorted maps make the output independent of the drawing order. A name repeated under one
    // prefix keeps only its last file.
    std::map<QString, std::map<QString, QString>> ByPrefix;
    for (const TArtPicture& Picture : FPictures)
        ByPrefix[PrefixOf(Picture)][Picture.Name] = FileName(Picture);

    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw EFCreateError(Path.toStdString());
    QTextStream Out(&File);
    Out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n";
    for (const auto& [Prefix, Files] : ByPrefix) {
        Out << "<qresource prefix=\"" << Prefix << "\">\n";
        // The alias hides suffix and extension, so a picture has the same name at each density and
        // the prefix tells them apart. Names go out unescaped and must hold no XML special
        // characters.
        for (const auto& [Name, File] : Files)
            Out << "    <file alias=\"" << Name << "\">" << File << "</file>\n";
        Out << "</qresource>\n";
    }
    Out << "</RCC>\n";
}
