#pragma once

#include "SessionBus.h"
#include "WaylandServer.h"

#include <QImage>

#include <memory>
#include <string>
#include <vector>

// A headless KWin of the test's own (the compositor of KDE Plasma), drawn by Mesa in software,
// with a session bus of its own for its screenshots, without a lock screen and without input
// devices: fake_input gives it input. Without Plasma's shell its one output shows plain black.
class TKWinServer : public TWaylandServer {
public:
    // Enter, when given, starts KWin in a process namespace (TProcessNamespace::Enter).
    explicit TKWinServer(int Width = 1280, int Height = 800,
                         const std::vector<std::string>& Enter = {});

    // Adds the session bus.
    std::vector<std::string> ClientEnvironment() const override;
    // The whole screen; null when KWin gives none.
    QImage Screenshot() const;

private:
    std::unique_ptr<TSessionBus> FBus;
};
