/*
 * Makes the image and label controls from which tables on the panel are built. The constructor
 * loads both blank pictures once; NewCellImage hands one to each new cell, and SetBlankPicture
 * later restores the narrow one.
 */
#include "card/DrawManager.h"

#include "card/CardImages.h"
#include "platform/controls/FormFont.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <utility>

namespace {

const char* const BlankName = "blank_jpg";
const char* const WideBlankName = "wideblank_jpg";

} // namespace

TDrawManager::TDrawManager(QWidget& Panel, TMouseMoveEvent OnMouseMove)
    : FPanel(Panel), FOnMouseMove(std::move(OnMouseMove)) {
    LoadResourceGraphic(FBlank, BlankName);
    LoadResourceGraphic(FWideBlank, WideBlankName);
}

TImage* TDrawManager::NewCellImage(QWidget* Anchor, bool Wide, bool Centre) {
    auto* Image = new TImage(&FPanel);
    Image->SetShowHint(true);
    Image->OnMouseMove = FOnMouseMove;
    Image->SetPicture(Wide ? FWideBlank : FBlank, Wide ? WideBlankName : BlankName);
    // The size must be set before the anchor is handled, which takes its width and centre from the
    // image.
    Image->resize(LogicalSize(Image->Picture()));
    Image->lower();
    Image->show();
    if (Anchor) {
        Image->move(Anchor->pos());
        Anchor->resize(Image->width(), Anchor->height());
        // An image 28 high at y 100 puts an anchor 20 high at 100 + 14 - 10 = 104.
        if (Centre)
            Anchor->move(Anchor->x(), Image->y() + Image->height() / 2 - Anchor->height() / 2);
    }
    return Image;
}

void TDrawManager::SetBlankPicture(TImage& Cell) const {
    Cell.SetPicture(FBlank, BlankName);
    // The cell may have held a picture of another size, so it is fitted to the blank one again.
    Cell.resize(LogicalSize(FBlank));
}

TLabel* TDrawManager::NewValueLabel(int Width) {
    auto* Label = new TLabel(&FPanel);
    Label->SetAutoSize(false);
    Label->resize(Width, 20);
    Label->SetAlignment(Qt::AlignHCenter);
    Label->SetCaption("10");
    Label->SetTransparent(true);
    QFont Font = FormFont(16);
    Font.setBold(true);
    Label->setFont(Font);
    Label->SetFontColor(QApplication::palette().color(QPalette::Text));
    Label->SetShowHint(true);
    Label->OnMouseMove = FOnMouseMove;
    Label->show();
    return Label;
}
