#include "ArtWriter.h"

#include "data/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <map>

namespace {

// Fixed, so that the same drawing always gives the same bytes.
constexpr int JpegQuality = 92;

QString PrefixOf(TResourceType Type) {
    return Type == TResourceType::RCDATA ? QStringLiteral("/RCDATA") : QStringLiteral("/BITMAP");
}

} // namespace

void TArtWriter::Add(const QString& Name, TResourceType Type, TPictureFormat Format,
                     const QImage& Image) {
    FPictures.push_back({Name.toUpper(), Type, Format, Image});
}

void TArtWriter::AddJpeg(const QString& Name, const QImage& Image) {
    Add(Name, TResourceType::RCDATA, TPictureFormat::Jpeg, Image);
}

QString TArtWriter::FileName(const TArtPicture& Picture) {
    return Picture.Name + (Picture.Format == TPictureFormat::Jpeg ? ".jpg" : ".bmp");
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
        if (!Saved)
            throw EFCreateError(Path.toStdString());
    }
    WriteCollection(Dir.filePath(CollectionName));
}

qint64 TArtWriter::TotalBytes(const QString& Folder) const {
    const QDir Dir(Folder);
    qint64 Total = 0;
    for (const TArtPicture& Picture : FPictures)
        Total += QFileInfo(Dir.filePath(FileName(Picture))).size();
    return Total;
}

void TArtWriter::WriteCollection(const QString& Path) const {
    std::map<TResourceType, std::map<QString, QString>> ByType;
    for (const TArtPicture& Picture : FPictures)
        ByType[Picture.Type][Picture.Name] = FileName(Picture);

    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw EFCreateError(Path.toStdString());
    QTextStream Out(&File);
    Out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n";
    for (const auto& [Type, Files] : ByType) {
        Out << "<qresource prefix=\"" << PrefixOf(Type) << "\">\n";
        for (const auto& [Name, File] : Files)
            Out << "    <file alias=\"" << Name << "\">" << File << "</file>\n";
        Out << "</qresource>\n";
    }
    Out << "</RCC>\n";
}
