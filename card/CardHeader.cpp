/*
 * Builds the images and labels at the top of a card once, then refills the same controls for each
 * figure. Fill first shows every part an empty card hides, after which the individual steps load
 * pictures and captions and hide what the figure lacks. Two views of a figure run through it:
 * Figure supplies the photograph, expansion icon and number, while Shown supplies the values of
 * the part on show. Pictures go through LoadImageResource, which also resizes the image and sets
 * its visibility, so a step that hides a part must do so after loading.
 */
#include "card/CardHeader.h"

#include "card/CardImages.h"
#include "card/NamedControl.h"
#include "data/Exceptions.h"
#include "data/FigureNumber.h"
#include "data/rvconsts.h"
#include "platform/controls/FormFont.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"

#include <QPoint>
#include <QRect>

#include <string>

namespace {

// The places of the header's parts that a chest moves: its range stands further right, beside
// the trap's arrow. The number stands clear of the expansion icon, which stands for its letter.
constexpr QPoint ExpansionAt(72, 7);
constexpr QPoint NumberAt(101, 11);
constexpr QPoint ArrowAt(152, 7);
constexpr QPoint RangeAt(174, 11);
constexpr QPoint ChestRangeAt(193, 10);
// Only a starting size: loading a resource resizes the image to its picture.
constexpr QSize IconSize(25, 25);

TImage* NewImage(QWidget* Parent, const char* Name, const QRect& Bounds, bool Center = false) {
    TImage* Image = NewNamed<TImage>(Parent, Name);
    Image->setGeometry(Bounds);
    Image->SetCenter(Center);
    Image->SetTransparent(true);
    return Image;
}

// Transparent, so that no white box stands on the card's background.
TLabel* NewBoldLabel(QWidget* Parent, const char* Name, QPoint At) {
    TLabel* Label = NewNamed<TLabel>(Parent, Name);
    QFont Font = FormFont(15);
    Font.setBold(true);
    Label->setFont(Font);
    Label->SetTransparent(true);
    Label->move(At);
    return Label;
}

bool HasFactions(TFactionSet Set, TFaction First, TFaction Second) {
    return (Set & FactionBit(First)) && (Set & FactionBit(Second));
}

// Strips spaces only, at both ends: " 2 " has First 1 and its last other character at 1, so one
// character is kept. Blank text gives an empty string.
std::string Trimmed(const std::string& Text) {
    const auto First = Text.find_first_not_of(' ');
    if (First == std::string::npos)
        return {};
    return Text.substr(First, Text.find_last_not_of(' ') - First + 1);
}

} // namespace

TCardHeader::TCardHeader(QWidget& Panel, TPlayerPhotographs& Photographs)
    : FPhotographs(Photographs) {
    FPhotograph = NewImage(&Panel, "ImgFigure", {24, 72, 153, 153}, true);
    FFaction = NewImage(&Panel, "ImgFaction", {8, 8, 65, 65}, true);
    FExpansion = NewImage(&Panel, "ImgExpansion", {ExpansionAt, IconSize});
    // Below the expansion icon, clear of its frame.
    FStars = NewImage(&Panel, "ImgStars", {72, 34, 41, 17}, true);
    FArrow = NewImage(&Panel, "ImgArrow", {ArrowAt, IconSize});
    FArc = NewImage(&Panel, "ArcImage", {152, 32, 65, 65});
    FArc->SetHint("Front Arc");
    FNumber = NewBoldLabel(&Panel, "lblNumber", NumberAt);
    FPoints = NewBoldLabel(&Panel, "lblPoints", {80, 51});
    FRange = NewBoldLabel(&Panel, "lblRange", RangeAt);
}

// The arc is left out because ShowArc settles its visibility on every fill.
std::array<QWidget*, 7> TCardHeader::HiddenWhenEmpty() const {
    return {FPhotograph, FStars, FExpansion, FFaction, FArrow, FNumber, FRange};
}

void TCardHeader::Hide() {
    for (QWidget* Control : HiddenWhenEmpty())
        Control->hide();
    FAwaitedPhotograph.clear();
}

void TCardHeader::ClearPoints() {
    FPoints->SetCaption("");
}

// Follows the photograph's present size, which a carried picture may change, so it is to be read
// after Fill.
int TCardHeader::PhotographBottom() const {
    return FPhotograph->y() + FPhotograph->height();
}

std::exception_ptr TCardHeader::Fill(const IFigure& Figure, const IFigure& Shown) {
    for (QWidget* Control : HiddenWhenEmpty())
        Control->show();
    std::exception_ptr PhotographError;
    // Cleared before the load, so that a throw cannot leave the previous figure's file awaited.
    FAwaitedPhotograph.clear();
    try {
        FAwaitedPhotograph = LoadFigurePicture(*FPhotograph, Figure, FPhotographs);
    } catch (const Exception&) {
        // Held back rather than passed on, so that the remaining parts are still filled;
        // LoadFigurePicture has already put the carried photograph in place.
        PhotographError = std::current_exception();
    }
    ShowFactionIcon(Shown);
    ShowExpansionIcon(Figure);
    const std::string Number = Figure.GetNumber();
    // Drops the leading letter and keeps at most three characters: "L018" shows "018". The size
    // check keeps substr from throwing on an empty number.
    FNumber->SetCaption(Number.size() > 1 ? Number.substr(1, 3) : "");
    const std::string Points = Shown.GetField(fiPoints);
    FPoints->SetCaption(Points.empty() ? Points : Points + " Pts");
    ShowStars(Shown);
    ShowRange(Shown);
    ShowArc(Shown);
    Place(Shown.GetKind() == fkTreasureChest);
    return PhotographError;
}

// The range is placed on every fill, since one header may show a chest and then a warrior.
void TCardHeader::Place(bool Chest) {
    FExpansion->move(ExpansionAt);
    FNumber->move(NumberAt);
    FArrow->move(ArrowAt);
    FRange->move(Chest ? ChestRangeAt : RangeAt);
}

void TCardHeader::ShowFactionIcon(const IFigure& Shown) {
    const TFactionSet Factions = Shown.GetFactions();
    if (Factions & FactionBit(faNone)) {
        FFaction->hide();
        return;
    }
    // Pairs with a joint picture; the first match wins, and both factions must be in the set.
    const struct {
        TFaction First;
        TFaction Second;
        const char* Picture;
    } Pairs[] = {{faNecropolisSect, faBlackPowderRebels, "NECROBP_JPG"},
                 {faNecropolisSect, faElementalLeague, "NECROELEMENTAL_JPG"},
                 {faAtlantisGuild, faElementalLeague, "ATLANTISELEMENTAL_JPG"},
                 {faAtlantisGuild, faBlackPowderRebels, "ATLANTISBP_JPG"}};
    for (const auto& Pair : Pairs) {
        if (HasFactions(Factions, Pair.First, Pair.Second)) {
            LoadImageResource(*FFaction, Pair.Picture);
            return;
        }
    }
    // A single faction or an unlisted pair is looked up by the field's text; without such a
    // picture the icon ends up hidden.
    LoadImageResource(*FFaction, ToResourceName(Shown.GetField(fiFaction)) + "_jpg");
}

void TCardHeader::ShowExpansionIcon(const IFigure& Figure) {
    // Indexed by the expansion's value, so the order must match the enumeration. Values outside
    // the range take the first icon.
    static const char* const Icons[] = {"Rebels_jpg",   "Lancers_jpg",   "Whirlwind_jpg",
                                        "Dungeons_jpg", "Unlimited_jpg", "Sinister_jpg"};
    const std::string Number = Figure.GetNumber();
    const int Expansion = Figure.GetExpansion();
    std::string Icon =
        Expansion > exRebels && Expansion <= exSinister ? Icons[Expansion] : Icons[0];
    // The number's first letter overrides the expansion.
    if (Number.starts_with('C'))
        Icon = "Castles_jpg";
    else if (Number.starts_with('V'))
        Icon = "Multi_jpg";
    LoadImageResource(*FExpansion, Icon);
}

void TCardHeader::ShowStars(const IFigure& Shown) {
    FStars->show();
    const TRank Rank = Shown.GetRank();
    // Other ranks count from zero: rank 0 loads "star1_jpg".
    if (Rank == rkUnique)
        FStars->hide();
    else
        LoadImageResource(*FStars, "star" + std::to_string(Rank + 1) + "_jpg");
}

// Targets 1 to 4 for warriors, "Hero", "Ranged" or "Tile" for a chest's trap.
void TCardHeader::ShowRange(const IFigure& Shown) {
    const std::string Targets = Shown.GetField(fiRangedTargets);
    std::string Arrow = "Arrow" + Trimmed(Targets) + "_jpg";
    // No targets, given as "0" or blank, fall back to the single-target arrow.
    if (Targets == "0" || Arrow == "Arrow_jpg")
        Arrow = "Arrow1_jpg";
    LoadImageResource(*FArrow, Arrow);
    const std::string Range = Shown.GetField(fiRange);
    FRange->SetCaption(Range);
    // Must follow the arrow's loading, which would make it visible again.
    if (Range == "0") {
        FRange->hide();
        FArrow->hide();
    }
}

// A chest has no arc, nor has an arc without a picture of its own.
void TCardHeader::ShowArc(const IFigure& Shown) {
    const std::string Arc = Shown.GetField(fiArc);
    // The tests run in this order, so a chest or an empty arc loads nothing. An arc of "90" asks
    // for "90base_bmp", and a successful load also makes the image visible.
    if (Shown.GetKind() == fkTreasureChest || Arc.empty() ||
        !LoadImageResource(*FArc, Arc + "base_bmp", true)) {
        FArc->hide();
        return;
    }
    FArc->SetHint(Arc + " Deg Front Arc");
}
