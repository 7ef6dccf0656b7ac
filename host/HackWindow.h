#pragma once

#include "host/CardDriftWindow.h"
#include "platform/x11/ForeignWindow.h"

// The saver as a display mode of XScreenSaver: a child filling the window the daemon hands
// over, with the cards drifting inside it. The daemon blanks, locks and reads input; this window
// only draws, and it ends when the daemon's window goes or a termination signal comes.
class THackWindow : public TCardDriftWindow {
    Q_OBJECT
public:
    // DaemonWindow is the daemon's window or the root window; when there is no such window the
    // program says so (unless DaemonWindow is 0) and ends as soon as its event loop runs. The
    // cards drift at the player's Pace.
    explicit THackWindow(HWND DaemonWindow, ISaverDeck* Deck = nullptr,
                         const TDriftPace& Pace = {});

protected:
    void closeEvent(QCloseEvent* Event) override;

    QRect CardArea() const override;
    void PlaceCardWindow(QWidget& Window) override;
    bool CardsWithoutTitleBar() const override { return true; }

private:
    // The daemon's window changed its size: the saver follows, and the card stays inside.
    void FollowWindowSize(QSize Size);
};
