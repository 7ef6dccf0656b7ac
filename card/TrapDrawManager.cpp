/*
 * Creates a label and a cell picture for each trap value once, in the constructor; ShowTrapTable
 * then only shows, refills or hides these same controls.
 */
#include "card/TrapDrawManager.h"

#include "platform/controls/Label.h"

#include <iterator>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view TrapHeaderNames[] = {
    "TC_DIFFICULTY_JPG", "TC_MSCOUNT_JPG",  "TC_MSPOINTS_JPG", "ATTACK_JPG",
    "DAMAGE_JPG",        "TC_TRAPTYPE_JPG", "TC_ARROW_JPG",
};
// One header picture per column: the range counts both its ends, hence the + 1, and a new column
// without a name stops the build.
static_assert(std::size(TrapHeaderNames) == fsTC_TrapRange - fsTC_Difficulty + 1);

constexpr TChestTableShape TrapTable = {"Trap", fsTC_Difficulty, TrapHeaderNames, 5};

} // namespace

TTrapDrawManager::TTrapDrawManager(QWidget& Panel, TMouseMoveEvent OnMouseMove, int Top, int Left)
    : TChestTableManager(Panel, std::move(OnMouseMove), Top, Left, TrapTable) {
    for (int Row = 0; Row < Rows(); ++Row) {
        for (const TFigStats Column : Columns()) {
            AddValueLabel(Row, Column);
            AddCellImage(Row, Column, false);
        }
    }
}

void TTrapDrawManager::ShowTrapTable(bool Visible, const IFigurePtr& Figure) {
    if (!Visible && IsHidden())
        return;
    ShowHeaders(Visible);
    for (int Row = 0; Row < Rows(); ++Row) {
        for (const TFigStats Column : Columns()) {
            ShowValue(Row, Column, Visible);
            // Figure is dereferenced only here, so it may be null when hiding but not when
            // showing.
            if (Visible)
                ValueLabel(Row, Column).SetCaption(Figure->GetStat(Row, Column));
        }
    }
}
