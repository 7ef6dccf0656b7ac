/*
 * Lays out a grid of header pictures, value labels and cell pictures, and keeps pointers to them
 * by row and column. The constructor makes the headers, whose left edges then place the labels
 * below them. A derived manager calls AddValueLabel before AddCellImage, because a cell is
 * anchored to its label. LoadPicture records which pictures could not be found, and ShowPicture
 * consults that record whenever something is to be shown.
 */
#include "card/ChestTableManager.h"

#include "card/CardImages.h"
#include "data/Exceptions.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"

#include <utility>

namespace {

constexpr int HeaderGap = 5;
constexpr int RowHeight = 30;
constexpr int ValueLabelWidth = 21;

} // namespace

TChestTableManager::TChestTableManager(QWidget& Panel, TMouseMoveEvent OnMouseMove, int Top,
                                       int Left, const TChestTableShape& Shape)
    : TDrawManager(Panel, std::move(OnMouseMove)), FName(Shape.Name),
      FFirstColumn(Shape.FirstColumn), FTop(Top),
      FValueLabels(Shape.Rows, std::vector<TLabel*>(Shape.HeaderNames.size())),
      FCellImages(Shape.Rows, std::vector<TImage*>(Shape.HeaderNames.size())) {
    int X = Left;
    for (const std::string_view Name : Shape.HeaderNames) {
        TImage& Header = *NewCellImage(nullptr, false, true);
        // The header joins the vector at the end of the pass, so the count so far is its own index
        // and the first is named Header0.
        Header.setObjectName(
            QString::fromStdString(FName + ".Header" + std::to_string(FHeaderImages.size())));
        Header.move(X, Top);
        LoadPicture(Header, std::string(Name));
        X += Header.width() + HeaderGap;
        FHeaderImages.push_back(&Header);
    }
}

TFigStatSet TChestTableManager::Columns() const {
    // Last is the last column itself: three headers from value 4 on give 4 + 3 - 1 = 6.
    const int Last = FFirstColumn + static_cast<int>(FHeaderImages.size()) - 1;
    return TFigStatSet::Range(FFirstColumn, static_cast<TFigStats>(Last));
}

std::string TChestTableManager::RowName(int Row) const {
    return FName + ".Row" + std::to_string(Row);
}

size_t TChestTableManager::ColumnIndex(TFigStats Column) const {
    // With three headers from value 4 on, column 6 gives index 2, while column 7 gives 3 and
    // throws.
    const int Index = Column - FFirstColumn;
    if (Index < 0 || Index >= static_cast<int>(FHeaderImages.size()))
        throw EListError(Index);
    return static_cast<size_t>(Index);
}

std::string TChestTableManager::ControlName(int Row, const char* Kind, TFigStats Column) const {
    return RowName(Row) + "." + Kind + std::to_string(ColumnIndex(Column));
}

TLabel& TChestTableManager::AddValueLabel(int Row, TFigStats Column) {
    TLabel& Label = *NewValueLabel(ValueLabelWidth);
    Label.setObjectName(QString::fromStdString(ControlName(Row, "ValueLabel", Column)));
    // The headers take the first row height: with FTop 10, row 2 stands at 10 + 30 * 3 = 100.
    Label.move(FHeaderImages.at(ColumnIndex(Column))->x(), FTop + RowHeight * (Row + 1));
    FValueLabels.at(Row).at(ColumnIndex(Column)) = &Label;
    return Label;
}

TImage& TChestTableManager::AddCellImage(int Row, TFigStats Column, bool Wide) {
    // ValueLabel dereferences the slot, which is null until AddValueLabel has filled it.
    TImage& Cell = *NewCellImage(&ValueLabel(Row, Column), Wide, true);
    Cell.setObjectName(QString::fromStdString(ControlName(Row, "CellImage", Column)));
    FCellImages.at(Row).at(ColumnIndex(Column)) = &Cell;
    return Cell;
}

TLabel& TChestTableManager::ValueLabel(int Row, TFigStats Column) const {
    return *FValueLabels.at(Row).at(ColumnIndex(Column));
}

TImage* TChestTableManager::CellImage(int Row, TFigStats Column) const {
    return FCellImages.at(Row).at(ColumnIndex(Column));
}

bool TChestTableManager::LoadPicture(TImage& Picture, const std::string& Name) {
    const bool Found = LoadImageResource(Picture, Name);
    if (Found)
        FMissingPictures.erase(&Picture);
    else
        FMissingPictures.insert(&Picture);
    return Found;
}

void TChestTableManager::ClearPicture(TImage& Cell) {
    SetBlankPicture(Cell);
    // The blank picture replaces one that may have been missing, so the cell must be free to
    // appear again.
    FMissingPictures.erase(&Cell);
}

void TChestTableManager::ShowPicture(TImage& Picture, bool Visible) const {
    ShowInFront(Picture, Visible && !FMissingPictures.contains(&Picture));
}

bool TChestTableManager::IsHidden() const {
    // Needs at least one header. isHidden tells the header's own state, so a panel that is not on
    // screen does not count.
    return FHeaderImages.front()->isHidden();
}

void TChestTableManager::ShowHeaders(bool Visible) const {
    for (TImage* Header : FHeaderImages)
        ShowPicture(*Header, Visible);
}

void TChestTableManager::ShowValue(int Row, TFigStats Column, bool Visible) const {
    if (TImage* Cell = CellImage(Row, Column))
        ShowPicture(*Cell, Visible);
    // The label comes after the cell, or the cell would cover it.
    ShowInFront(ValueLabel(Row, Column), Visible);
}
