#pragma once

class QRect;
class QWidget;
class TComboBox;
class TImage;
class TMemo;
class TPanel;
class TSpeedButton;

// The special-abilities reference beside the card: a list of every ability with the ability's
// picture, the Rebels and Dungeons buttons that choose the rulebook, and the rules of the chosen
// ability in that rulebook's words. Pointing at an ability on the card chooses it; pointing at a
// skull shows a quotation instead.
class TAbilitiesPanel {
public:
    // Makes the panel on Parent, its list filled and nothing chosen.
    explicit TAbilitiesPanel(QWidget& Parent);

    // Gives the panel Bounds and lays out its controls in them.
    void Place(const QRect& Bounds);
    // The pointer came to rest on a control of the card with Tag: the ordinal of an ability (plus
    // 128 at most), 255 for a skull, 0 or -1 for nothing to explain. A tag pointed at again is
    // passed over until the pointer has been on another.
    void PointAt(int Tag);
    // Chooses nothing and empties the rules.
    void Clear();

private:
    void FillList();
    void ShowChosenRules();
    void ShowRandomQuote();

    TPanel* FPanel;
    TPanel* FStrip;
    TImage* FPicture;
    TComboBox* FList;
    TSpeedButton* FRebels;
    TSpeedButton* FDungeons;
    TMemo* FRules;
    int FPointedTag = 0;
};
