#pragma once

#include "data/StringList.h"

#include <QDialog>

#include <string>

class QLabel;
class QListWidget;
class QPushButton;
class TFigList;

// "Save Differences?": shows what changed in a list and offers to save it to its file before
// the list loads another one.
class TformDoSaveDiffs : public QDialog {
    Q_OBJECT

public:
    explicit TformDoSaveDiffs(QWidget* Parent = nullptr);

    // Asks about List and its file FileName, showing one line per change.
    void SetDifferences(TFigList& List, const std::string& FileName, const IStringList& Lines);

    QLabel* lblQuery;
    QListWidget* lbMain;
    QPushButton* btSave;
    QPushButton* Button2;

protected:
    // The list follows all four edges, the buttons the right and bottom ones.
    void resizeEvent(QResizeEvent* Event) override;

private:
    void btSaveClick();
    void Button2Click();

    TFigList* FList = nullptr;
};

// Makes the dialog the data layer's question before a changed list loads another file.
void InstallSaveDifferencesDialog();
