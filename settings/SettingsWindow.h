#pragma once

#include "host/SaverOptions.h"

#include <QDialog>

#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TNumberSpinBox;
class TSaverPreview;
class TSaverRun;

// The player's settings window (tvrsaver --settings): which figures the saver shows, how long a
// card stays, how fast it drifts, its size, the play tips and whether a card drifts on every
// monitor, with a live preview of the saver, and whether the saver starts after some minutes
// without input. It edits the settings file of every mode that shows cards: the window opens
// with the file's settings, OK and Apply write them, Cancel leaves the file as it was. A setting
// of the file that the window has no control for is written back as it was read. Writing the
// idle time makes the desktop session follow it (TIdleStart).
class TSettingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit TSettingsWindow(QWidget* Parent = nullptr);

    // The settings as the controls show them, over the file's.
    TSaverOptions Options() const;
    // Sets every control to its setting of Options.
    void ShowOptions(const TSaverOptions& Options);

    QRadioButton* rbEveryFigure;
    QRadioButton* rbOwnFigures;
    QRadioButton* rbListFigures;
    QLineEdit* edListFile;
    QPushButton* btnBrowse;
    QPushButton* btnMyFigures;
    QComboBox* cbFaction;
    QComboBox* cbExpansion;
    TNumberSpinBox* seDuration;
    TNumberSpinBox* seSpeed;
    QRadioButton* rbScreenSize;
    QRadioButton* rbFixedSize;
    TNumberSpinBox* seScale;
    QCheckBox* chkTips;
    QCheckBox* chkEveryMonitor;
    QCheckBox* chkIdleStart;
    TNumberSpinBox* seIdleMinutes;
    // What else starts the saver on idle; hidden when nothing does.
    QLabel* lbIdleStarters;
    TSaverPreview* Preview;
    QPushButton* btnRunSaver;
    QDialogButtonBox* Buttons;

public slots:
    // OK: writes the settings and closes, unless they cannot be written.
    void accept() override;

private:
    // A control and its setting: how the control shows the setting, and how it sets it.
    struct TBinding {
        std::function<void(const TSaverOptions&)> Show;
        std::function<void(TSaverOptions&)> Take;
    };

    QWidget* NewFiguresBox();
    QWidget* NewSizeBox();
    QWidget* NewIdleBox();
    QLayout* NewPreviewColumn();
    void NewButtons();
    void BindControls();
    void SetTabOrder();
    void ConnectChanges();

    // After each change of a control: Apply is enabled while the controls differ from the file,
    // and the preview follows them.
    void Changed();
    void EnableApply();
    void EnableChoices();
    // Writes the controls' settings to the file; an error writing is shown. Whether it wrote.
    bool Save();
    void ChooseListFile();
    void ShowAbout();
    void OpenMyFigures();

    // As the file held them when the window opened, or as last written.
    TSaverOptions FSaved;
    std::vector<TBinding> FBindings;
    QButtonGroup* FFigures;
    QButtonGroup* FSize;
    TSaverRun* FSaverRun;
};
