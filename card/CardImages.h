#pragma once

#include "data/FigureDef.h"

#include <QImage>
#include <QSize>

#include <string>

class QString;
class QWidget;
class TImage;
class TPlayerPhotographs;

// Finding the card's pictures by name: resources of the executable (names compared without
// regard to case) and the photographs of the pics folder.

// The scale the next cards are drawn at, set before they are made and filled: above 1 the card's
// pictures come from the art drawn at twice the pixels a side, as pictures of device pixel ratio
// 2 that take the room of their originals; a picture carried only once comes as it is. 1 until
// set. Once both densities have been asked for, the decoded pictures of each keep their room.
void UsePictureScale(double Scale);
// The density of the pictures the card takes: 2 after a scale above 1, else 1.
int PictureDensity();

// A resource picture is decoded once and kept for its next use while the pictures kept stay
// within a bound (see CardImages.cpp). This lets them all go, so that the next request for each
// decodes it again, as a measurement of decoding needs.
void ForgetDecodedPictures();

// Decodes the JPEG resource Name into Graphic. A missing resource is no error: Graphic gets the
// 5 x 5 substitute picture INA_JPG and the result is false. Undecodable data raises
// EInvalidGraphic.
bool LoadResourceGraphic(QImage& Graphic, const std::string& Name);

// The same for a bitmap (a BMP file), found among the data resources or, failing that, the
// bitmap resources. A missing one gets the same JPEG substitute and false.
bool LoadResourceBitmap(QImage& Bitmap, const std::string& Name);

// Gives Image the picture resource Name (a bitmap when AsBitmap, else a JPEG) and the picture's
// logical size, and shows it; a missing picture leaves it hidden with the substitute. Returns
// whether Name was found.
bool LoadImageResource(TImage& Image, const std::string& Name, bool AsBitmap = false);

// The same for the JPEG resource Name where Image never shows more than the picture's top-left
// Largest, in the card's pixels: only that part is decoded and kept.
bool LoadImageResourcePart(TImage& Image, const std::string& Name, QSize Largest);

// Shows or hides Control; a shown one comes in front of its siblings.
void ShowInFront(QWidget& Control, bool Visible);

// Puts Figure's photograph into Image. A file pics/NUMBER.jpg of the first settings folder that
// has a pics folder (see PlayerFolders), folder and file named without regard to case, comes
// first, as Photographs decode it, and leaves Image's size and visibility as they are. Otherwise
// the figure's picture resource, failing that its sculpt's or base figure's; when neither exists
// Image is hidden.
// While the file's photograph is still being decoded, Image shows the picture it would have
// without the file, at its present size and visibility, and the file's name ("pics/R003.jpg") is
// returned: once Photographs say it is decoded, a call again shows it. Otherwise the result is
// empty. A bad file raises its error (see TPlayerPhotographs::Find), and Image then has the picture
// it would have without the file.
QString LoadFigurePicture(TImage& Image, const IFigure& Figure, TPlayerPhotographs& Photographs);
