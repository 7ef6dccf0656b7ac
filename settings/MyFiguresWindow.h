#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLayout;
class QLineEdit;
class QSpinBox;
class QTableView;
class TFigList;
class TMyFiguresFilter;
class TMyFiguresModel;
class TformFigureStats;

// My figures: the figures a player owns, kept in the inventory list of the game registry. A table
// of every figure, which the player searches, filters and sorts and where they set how many of
// each they own, and beside it the card of the chosen figure with its statistics panel, the
// abilities reference and, for a multi-base figure, its view buttons. An inventory file that
// cannot be read is named in a box when the window opens and left as it is: the window starts
// with no figure owned, and Save asks before it replaces the file.
class TMyFiguresWindow : public QDialog {
    Q_OBJECT

public:
    explicit TMyFiguresWindow(QWidget* Parent = nullptr);

    // Writes the inventory's file, making its folder when missing. False when nothing was
    // written: an error, which a box names, or an unreadable file that the player kept.
    bool Save();
    // Closing with counts not saved asks whether to save them, discard them or stay.
    void reject() override;

protected:
    // The card fills its pane.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    const TFigList* ReadInventory();
    QLayout* NewFilters();
    QLayout* NewTable();
    QLayout* NewCard();
    void NewButtons();
    void ConnectControls();
    void OrderTabs();
    void SetDefaultSize();

    // Runs Change to the filter; the chosen figure stays chosen while the table shows it, else
    // the first figure shown is chosen.
    void Refilter(const std::function<void()>& Change);
    void ShowChosenFigure();
    void ShowChosenCount();
    void SetChosenCount(int Count);
    bool MayReplaceUnreadInventory();
    bool MayClose();

    // What kept the inventory's file from being read when the window opened; empty when it was
    // read or has been replaced since.
    std::string FUnreadInventory;
    TMyFiguresModel* FFigures = nullptr;
    TMyFiguresFilter* FFilter = nullptr;
    QLineEdit* FSearch = nullptr;
    QComboBox* FFaction = nullptr;
    QComboBox* FExpansion = nullptr;
    QCheckBox* FOnlyOwned = nullptr;
    QTableView* FTable = nullptr;
    QSpinBox* FCount = nullptr;
    TformFigureStats* FCard = nullptr;
    QWidget* FCardPane = nullptr;
    QLabel* FCardTitle = nullptr;
    QDialogButtonBox* FButtons = nullptr;
};
