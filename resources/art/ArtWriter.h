#pragma once

#include <QImage>
#include <QString>

#include <vector>

// How the executable's resource lookup files a picture: JPEG files and the hero markers are
// RCDATA, device-independent bitmaps are BITMAP.
enum class TResourceType { RCDATA, BITMAP };
enum class TPictureFormat { Jpeg, Bmp };

struct TArtPicture {
    QString Name; // resource name in capitals
    TResourceType Type;
    TPictureFormat Format;
    QImage Image; // its device pixel ratio is the density it was drawn at

    int Density() const { return qRound(Image.devicePixelRatio()); }
};

// Collects every drawn picture, then writes the files and the resource collection that lists them
// under one prefix per resource type and density, and hands the pictures to the contact sheet.
class TArtWriter {
public:
    void Add(const QString& Name, TResourceType Type, TPictureFormat Format, const QImage& Image);
    void AddJpeg(const QString& Name, const QImage& Image);

    // The pictures drawn at Density, in the order drawn.
    std::vector<TArtPicture> PicturesAt(int Density) const;

    // Writes each picture and the resource collection into Folder; raises EFCreateError.
    void Save(const QString& Folder, const QString& CollectionName) const;
    // The bytes the files of the pictures drawn at Density take in Folder.
    qint64 TotalBytes(const QString& Folder, int Density) const;

    // What the name of a file drawn at Density ends in before its extension: nothing at 1,
    // "@2x" at 2.
    static QString DensitySuffix(int Density);

private:
    static QString FileName(const TArtPicture& Picture);
    void WriteCollection(const QString& Path) const;

    std::vector<TArtPicture> FPictures;
};
