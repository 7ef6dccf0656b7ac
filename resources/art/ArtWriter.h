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
    QImage Image;
};

// Collects every drawn picture, then writes the files, the resource collection that lists them
// under one prefix per resource type, and hands the pictures to the contact sheet.
class TArtWriter {
public:
    void Add(const QString& Name, TResourceType Type, TPictureFormat Format, const QImage& Image);
    void AddJpeg(const QString& Name, const QImage& Image);

    const std::vector<TArtPicture>& Pictures() const { return FPictures; }

    // Writes each picture and the resource collection into Folder; raises EFCreateError.
    void Save(const QString& Folder, const QString& CollectionName) const;
    qint64 TotalBytes(const QString& Folder) const;

private:
    static QString FileName(const TArtPicture& Picture);
    void WriteCollection(const QString& Path) const;

    std::vector<TArtPicture> FPictures;
};
