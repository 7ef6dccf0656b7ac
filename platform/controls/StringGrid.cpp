/*
 * Shows texts in a Qt table stripped of headers, editing and selection, with a delegate that draws
 * the cells. Qt's sections include the grid line while callers give sizes without it, so the
 * setters add FGridLineWidth and ColWidth takes it off again. Cell access passes through
 * CheckCell, which throws for a position outside the grid.
 */
#include "platform/controls/StringGrid.h"

#include "data/Exceptions.h"
#include "platform/system/AnsiString.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QStyledItemDelegate>

namespace {

// Grids draw a cell's text two pixels in from its left edge and cut it off at the right, so
// that a column as wide as its widest text plus four shows every text whole.
class TCellText : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        Painter->save();
        // Text longer than the cell would otherwise run into its neighbour; restore() lifts the
        // clip again before the next cell is drawn.
        Painter->setClipRect(Option.rect);
        Painter->setPen(Option.palette.color(QPalette::Text));
        Painter->drawText(Option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          Index.data().toString());
        Painter->restore();
    }
};

} // namespace

TStringGrid::TStringGrid(QWidget* Parent)
    : QTableWidget(Parent), TControl(static_cast<QWidget&>(*this)) {
    // The mouse moves over the viewport, not the grid itself; without tracking there, moves would
    // arrive only while a button is held.
    viewport()->setMouseTracking(true);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    for (QHeaderView* Header : {horizontalHeader(), verticalHeader()}) {
        // Lets columns and rows be narrower than the minimum the style would impose.
        Header->setMinimumSectionSize(0);
        Header->setSectionResizeMode(QHeaderView::Fixed);
    }
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setItemDelegate(new TCellText(this));
    SetDefaultRowHeight(FDefaultRowHeight);
}

void TStringGrid::CheckCell(int Col, int Row) const {
    if (Col < 0 || Col >= columnCount())
        throw EListError(Col);
    if (Row < 0 || Row >= rowCount())
        throw EListError(Row);
}

void TStringGrid::SetCell(int Col, int Row, const std::string& Text) {
    CheckCell(Col, Row);
    // The table takes ownership of the new item and deletes the one it replaces.
    setItem(Row, Col, new QTableWidgetItem(FromAnsi(Text)));
}

QString TStringGrid::Cell(int Col, int Row) const {
    CheckCell(Col, Row);
    const QTableWidgetItem* Found = item(Row, Col);
    return Found ? Found->text() : QString();
}

void TStringGrid::SetColWidth(int Col, int Width) {
    // Row 0 is checked as well, so the grid needs at least one row before a column width can be
    // set or read.
    CheckCell(Col, 0);
    setColumnWidth(Col, Width + FGridLineWidth);
}

int TStringGrid::ColWidth(int Col) const {
    CheckCell(Col, 0);
    return columnWidth(Col) - FGridLineWidth;
}

void TStringGrid::SetDefaultRowHeight(int Height) {
    FDefaultRowHeight = Height;
    verticalHeader()->setDefaultSectionSize(Height + FGridLineWidth);
}

// The sections hold their grid line, so they change with it.
void TStringGrid::SetGridLineWidth(int Width) {
    // Runs before FGridLineWidth changes, because it needs the old width to find the cell's own: a
    // section of 61 with a line of 1 becomes 60 with a line of 0, and the cell stays 60 wide.
    for (int Col = 0; Col < columnCount(); ++Col)
        setColumnWidth(Col, columnWidth(Col) - FGridLineWidth + Width);
    FGridLineWidth = Width;
    setShowGrid(Width > 0);
    // Sets the same row height again so that the row sections take in the new line width.
    SetDefaultRowHeight(FDefaultRowHeight);
}

int TStringGrid::ClientWidth() const {
    const QScrollBar* Bar = verticalScrollBar();
    // isVisibleTo also answers for a grid not yet shown, where isVisible would be false; the size
    // hint serves because the bar may not be laid out yet.
    return contentsRect().width() - (Bar->isVisibleTo(this) ? Bar->sizeHint().width() : 0);
}

int TStringGrid::ClientHeight() const {
    const QScrollBar* Bar = horizontalScrollBar();
    return contentsRect().height() - (Bar->isVisibleTo(this) ? Bar->sizeHint().height() : 0);
}

void TStringGrid::SetClientHeight(int Height) {
    // Keeps what surrounds the client area: a grid 104 high with 100 inside, asked for 50, becomes
    // 54 high.
    resize(width(), height() - ClientHeight() + Height);
}

QString TStringGrid::Text() const {
    QStringList Rows;
    for (int Row = 0; Row < rowCount(); ++Row) {
        QStringList Cells;
        for (int Col = 0; Col < columnCount(); ++Col)
            Cells << Cell(Col, Row);
        Rows << Cells.join('\t');
    }
    return Rows.join('\n');
}

void TStringGrid::mouseMoveEvent(QMouseEvent* Event) {
    QTableWidget::mouseMoveEvent(Event);
    MouseMoved(*Event);
}
