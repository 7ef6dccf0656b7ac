#pragma once

class QWidget;
class TImage;
class TLabel;
class TMemo;
class TPanel;
class TScrollBar;
class TSpeedButton;

// The design components of a card window that its dial manager reads and arranges besides the
// controls it makes itself. The card window owns them all.
struct TCardControls {
    TPanel& Panel1;         // the card's viewport, beside its scroll bars
    TPanel& pnFigureStats;  // the card itself, scrolled inside Panel1
    TScrollBar& ScrollBar1; // vertical, aligned right in Panel1
    TScrollBar& ScrollBar2; // horizontal, aligned bottom in Panel1
    TLabel& lblPlaytip;     // the tips block
    TImage& ImgMove;        // the four stat headings over the dial's columns
    TImage& ImgAttack;
    TImage& ImgDefense;
    TImage& ImgDamage;
    QWidget& panelSATutor; // the special-abilities panel and its controls
    TSpeedButton& SBRebels;
    TSpeedButton& SBDungeons;
    TMemo& RulesMemo;
    const bool& ShowTips; // whether the command line asked for the tips block
};
