#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The settings dialog: a legal notice, how to uninstall and where updates are found. It also
// serves as the installer's dialog.
class TCfgForm : public QDialog {
    Q_OBJECT

public:
    explicit TCfgForm(QWidget* Parent = nullptr);

    // Shows the dialog modally; cancelled at once when the program is already asked to end.
    int ShowModal();

    QLabel* Label5;
    QPushButton* btnOk;

private:
    void btnOkClick();
};
