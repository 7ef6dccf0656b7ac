#pragma once

#include "WaylandServer.h"

#include <QSize>

#include <string>
#include <vector>

// The tests' own compositor (TestCompositor.cpp), for what sway and weston cannot be made to do
// at a chosen moment: outputs of the sizes given, side by side and numbered from 1, that go on
// command. It tells what its clients do, a line an event: "client 2 connected",
// "layer surface on output 1 configured 1280x800", "subsurface on output 1 at 10,20 with a
// 506x397 buffer", "output 1 released".
class TTestCompositorServer : public TWaylandServer {
public:
    // DropAfterFirstRoundtrip: the number of the client whose connection ends right after its
    // first roundtrip with the registry (the clients count from 1); 0 for none.
    explicit TTestCompositorServer(const std::vector<QSize>& Outputs,
                                   int DropAfterFirstRoundtrip = 0);

    // Gives it Commands ("remove-output 1") in one write, so that it does them all before its
    // clients hear of any.
    void Command(const std::vector<std::string>& Commands) const;
    // What it told so far.
    std::vector<std::string> Events() const;
    bool Told(const std::string& Event) const;
    // Whether it tells Event within 10 s.
    bool WaitToBeTold(const std::string& Event) const;
};
