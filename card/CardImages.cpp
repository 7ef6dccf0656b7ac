#include "card/CardImages.h"

#include "card/PictureCache.h"
#include "card/PlayerPhotographs.h"

#include "data/Exceptions.h"
#include "data/FigureNumber.h"
#include "data/PlayerFolders.h"
#include "platform/controls/Image.h"
#include "platform/system/AnsiString.h"
#include "platform/system/Resources.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace {

// Stands in for every picture the executable does not carry.
const std::string Substitute = "INA_JPG";

// The density of the pictures UsePictureScale asked for.
int ChosenDensity = 1;
// Every density the pictures were taken at: the cache keeps room for the pictures of each, so
// that cards of two densities drawn in turn (on monitors of two scales) never drive each other's
// pictures out.
std::set<int> DensitiesUsed{ChosenDensity};

// The pictures a card repeats from fill to fill (dial cells, headings, icons, stars, arcs) take
// about 1 MB at the card's own size: the cache keeps them, with room for a few photographs, and
// no more however long the saver runs. Pictures of twice the pixels a side take four times that.
constexpr qsizetype CachedPicturesBound = 3 << 19;

// Every resource picture the process decoded, for both cards and all their fills.
TPictureCache& DecodedPictures() {
    static TPictureCache Cache(CachedPicturesBound);
    return Cache;
}

// One key for every spelling of a name: resources are found without regard to case.
std::string PictureKey(const std::string& Name, TResourceKind Kind) {
    return ResourceKindName(Kind) + "/" + ToAnsi(FromAnsi(Name).toUpper()) + "@" +
           std::to_string(ChosenDensity);
}

// The picture in Bytes; with Kept valid only its top-left Kept pixels, the rest never held in
// memory.
QImage Decoded(const QByteArray& Bytes, const char* Format, const std::string& Source,
               QSize Kept = {}) {
    QBuffer Buffer;
    Buffer.setData(Bytes);
    QImageReader Reader(&Buffer, Format);
    if (Kept.isValid())
        Reader.setClipRect(QRect(QPoint(0, 0), Kept.boundedTo(Reader.size())));
    QImage Picture = Reader.read();
    if (Picture.isNull())
        throw EInvalidGraphic("Invalid " + std::string(Format) + " picture in " + Source);
    return Picture;
}

// The resource Name decoded at the picture density, with Largest valid only its top-left
// Largest in logical pixels; nothing when the executable does not carry it. The card asks for
// dozens of pictures each time it is filled, most of them every time: a picture is decoded once
// and then taken from the cache.
std::optional<QImage> ResourcePicture(const std::string& Name, TResourceKind Kind,
                                      const char* Format, QSize Largest = {}) {
    const std::string Key =
        PictureKey(Name, Kind) + (Largest.isValid() ? "/" + std::to_string(Largest.width()) + "x" +
                                                          std::to_string(Largest.height())
                                                    : "");
    if (QImage Kept = DecodedPictures().Find(Key); !Kept.isNull())
        return Kept;
    const std::optional<TResourceAtDensity> Found = TryLoadResourceAt(Name, Kind, ChosenDensity);
    if (!Found)
        return std::nullopt;
    QImage Picture = Decoded(Found->Bytes, Format, "resource " + Name, Largest * Found->Density);
    Picture.setDevicePixelRatio(Found->Density);
    DecodedPictures().Keep(Key, Picture);
    return Picture;
}

// Shows Picture, the resource Name or, when not Found, its substitute, on Image at its size.
bool ShowResourcePicture(TImage& Image, const QImage& Picture, const std::string& Name, bool Bitmap,
                         bool Found) {
    Image.resize(LogicalSize(Picture));
    Image.SetPicture(Picture, Name, Bitmap && Found);
    Image.setVisible(Found);
    return Found;
}

// The picture that stands in for a missing one; raises EResNotFound should the executable lack
// it.
QImage SubstitutePicture() {
    std::optional<QImage> Picture = ResourcePicture(Substitute, RT_RCDATA, "JPG");
    if (!Picture)
        throw EResNotFound(Substitute);
    return std::move(*Picture);
}

// The entry of Folder called Name without regard to case; of several, the first in code order,
// so that the choice never depends on the order the file system lists them in.
QString EntryNamed(const QDir& Folder, const QString& Name, QDir::Filters Kind) {
    QStringList Matches = Folder.entryList(Kind | QDir::NoDotAndDotDot | QDir::Hidden);
    Matches.removeIf(
        [&](const QString& Entry) { return Entry.compare(Name, Qt::CaseInsensitive) != 0; });
    return Matches.isEmpty() ? QString() : *std::min_element(Matches.begin(), Matches.end());
}

// The pics folder of the first settings folder that holds one, as it is spelt; empty when none
// does.
QString PicsFolder() {
    for (const std::string& Folder : PlayerFolders().Settings) {
        const QDir Settings(Folder.empty() ? QDir::current()
                                           : QDir(QFile::decodeName(Folder.c_str())));
        const QString Pics = EntryNamed(Settings, "pics", QDir::Dirs);
        if (!Pics.isEmpty())
            return Folder.empty() ? Pics : Settings.filePath(Pics);
    }
    return {};
}

// "pics/L018.jpg" for figure L018, as the folder and the file are spelt; empty when missing. An
// entry of that name that is no plain file is found too, so that it is reported rather than
// passed over.
QString PicsFileOf(const std::string& Number) {
    const QString Folder = PicsFolder();
    if (Folder.isEmpty())
        return {};
    const QString File = EntryNamed(QDir(Folder), FromAnsi(Number) + ".jpg",
                                    QDir::Files | QDir::Dirs | QDir::System);
    return File.isEmpty() ? QString() : Folder + "/" + File;
}

// The figure's photograph as the executable carries it, failing that its sculpt's or base
// figure's; Image is hidden when neither exists.
void LoadBuiltInPicture(TImage& Image, const IFigure& Figure) {
    if (LoadImageResource(Image, PictureResourceName(Figure.GetNumber(), Figure.GetKind())))
        return;
    if (const std::string Sculpt = Figure.GetSculptOrBaseNumber(); !Sculpt.empty())
        LoadImageResource(Image, PictureResourceName(Sculpt, Figure.GetKind()));
}

// While the player's photograph decodes, the carried one stands in, in the bounds and the
// visibility that the player's will have.
void LoadStandIn(TImage& Image, const IFigure& Figure) {
    const QSize Bounds = Image.size();
    const bool Visible = !Image.isHidden();
    LoadBuiltInPicture(Image, Figure);
    Image.resize(Bounds);
    Image.setVisible(Visible);
}

} // namespace

void UsePictureScale(double Scale) {
    ChosenDensity = Scale > 1 ? 2 : 1;
    if (!DensitiesUsed.insert(ChosenDensity).second)
        return;
    qsizetype Bound = 0;
    for (const int Density : DensitiesUsed)
        Bound += CachedPicturesBound * Density * Density;
    DecodedPictures().SetBound(Bound);
}

int PictureDensity() {
    return ChosenDensity;
}

void ForgetDecodedPictures() {
    TPictureCache& Cache = DecodedPictures();
    const qsizetype Bound = Cache.Bound();
    Cache.SetBound(0);
    Cache.SetBound(Bound);
}

bool LoadResourceGraphic(QImage& Graphic, const std::string& Name) {
    if (std::optional<QImage> Picture = ResourcePicture(Name, RT_RCDATA, "JPG")) {
        Graphic = std::move(*Picture);
        return true;
    }
    Graphic = SubstitutePicture();
    return false;
}

bool LoadResourceBitmap(QImage& Bitmap, const std::string& Name) {
    for (const TResourceKind Kind : {RT_RCDATA, RT_BITMAP}) {
        if (std::optional<QImage> Picture = ResourcePicture(Name, Kind, "BMP")) {
            Bitmap = std::move(*Picture);
            return true;
        }
    }
    Bitmap = SubstitutePicture();
    return false;
}

bool LoadImageResource(TImage& Image, const std::string& Name, bool AsBitmap) {
    QImage Picture;
    const bool Found =
        AsBitmap ? LoadResourceBitmap(Picture, Name) : LoadResourceGraphic(Picture, Name);
    return ShowResourcePicture(Image, Picture, Name, AsBitmap, Found);
}

bool LoadImageResourcePart(TImage& Image, const std::string& Name, QSize Largest) {
    const std::optional<QImage> Picture = ResourcePicture(Name, RT_RCDATA, "JPG", Largest);
    return ShowResourcePicture(Image, Picture ? *Picture : SubstitutePicture(), Name, false,
                               Picture.has_value());
}

void ShowInFront(QWidget& Control, bool Visible) {
    Control.setVisible(Visible);
    if (Visible)
        Control.raise();
}

QString LoadFigurePicture(TImage& Image, const IFigure& Figure, TPlayerPhotographs& Photographs) {
    const QString File = PicsFileOf(Figure.GetNumber());
    if (File.isEmpty()) {
        LoadBuiltInPicture(Image, Figure);
        return {};
    }
    std::optional<QImage> Photograph;
    try {
        Photograph = Photographs.Find(File);
    } catch (const Exception&) {
        // The card shows what it would without the file; the error still says what is wrong.
        LoadBuiltInPicture(Image, Figure);
        throw;
    }
    if (!Photograph) {
        LoadStandIn(Image, Figure);
        return File;
    }
    Image.SetPicture(*Photograph, ToAnsi(File));
    return {};
}
