#pragma once

#include <QImage>
#include <QSize>

class QWidget;

// The card as a picture at any scale, as the saver shows it and the tools save it: the card's
// window with everything on it and, where no title bar names the figure (inside XScreenSaver's
// window, on a display without a window manager, in a saved picture), a caption strip above it
// in the card's own colours with the window's title.

// The picture's size in pixels of the card's design, for a window of CardSize.
QSize CardPictureSize(QSize CardSize, bool Caption);

// Card drawn at Scale device pixels per design pixel: the picture has the design size times
// Scale, rounded up, and Scale as its device pixel ratio.
QImage DrawCardPicture(QWidget& Card, double Scale, bool Caption);
