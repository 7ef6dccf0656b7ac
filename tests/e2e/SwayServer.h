#pragma once

#include "WaylandServer.h"

#include <QImage>

#include <string>
#include <vector>

// What a user's sway session brings beyond the output: lines of the user's config, the
// environment that sway and the programs it starts get, and the words that start sway in a
// process namespace (TProcessNamespace::Enter), if any.
struct TSwaySession {
    std::string Config;
    std::vector<std::string> Environment;
    std::vector<std::string> Enter;
};

// A headless sway of the test's own, drawn in software, without Xwayland and without input
// devices until a client makes virtual ones. Its first output is HEADLESS-1 at the top left.
class TSwayServer : public TWaylandServer {
public:
    explicit TSwayServer(int Width = 1280, int Height = 800, const TSwaySession& Session = {});

    // Adds SWAYSOCK, for swaymsg and swayidle.
    std::vector<std::string> ClientEnvironment() const override;
    // Runs swaymsg with Arguments and returns what it wrote; throws when it fails.
    std::string Message(const std::vector<std::string>& Arguments) const;
    // Adds an output of that size to the right of the others and returns its name.
    std::string CreateOutput(int Width, int Height);
    void SetScale(const std::string& Output, int Scale);
    // What Output shows, in its own pixels; null when grim fails.
    QImage Screenshot(const std::string& Output) const;

private:
    std::string FIpcSocket;
};
