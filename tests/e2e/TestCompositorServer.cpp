/*
 * Turns the constructor's arguments into a command line for the test compositor, then talks to it
 * through its standard streams: commands go in as lines, and events are read from the output
 * gathered so far. No event is cached or used up, so each query splits that output afresh.
 */
#include "TestCompositorServer.h"

#include "tests/support/Eventually.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

TTestCompositorServer::TTestCompositorServer(const std::vector<QSize>& Outputs,
                                             int DropAfterFirstRoundtrip)
    : TWaylandServer(false) {
    std::vector<std::string> Arguments{std::string("--socket=") + SocketName};
    if (DropAfterFirstRoundtrip > 0)
        Arguments.push_back("--drop-after-first-roundtrip=" +
                            std::to_string(DropAfterFirstRoundtrip));
    // The order sets the numbers: 1280x800 then 1024x768 become outputs 1 and 2, the second
    // starting at x = 1280.
    for (const QSize Size : Outputs)
        Arguments.push_back(std::to_string(Size.width()) + "x" + std::to_string(Size.height()));
    Start(TEST_COMPOSITOR, Arguments, {}, {}, true);
}

void TTestCompositorServer::Command(const std::vector<std::string>& Commands) const {
    // The compositor runs a command only when its newline arrives, so the last one needs one too.
    std::string Text;
    for (const std::string& Command : Commands)
        Text += Command + "\n";
    if (!Process().Write(Text))
        throw std::runtime_error("the test compositor takes no commands:\n" + Process().Errors());
}

std::vector<std::string> TTestCompositorServer::Events() const {
    std::vector<std::string> Lines;
    std::istringstream Output(Process().Output());
    // A last line still without its newline is returned as well, so an event may appear here cut
    // short.
    for (std::string Line; std::getline(Output, Line);)
        Lines.push_back(Line);
    return Lines;
}

bool TTestCompositorServer::Told(const std::string& Event) const {
    const std::vector<std::string> Lines = Events();
    return std::find(Lines.begin(), Lines.end(), Event) != Lines.end();
}

bool TTestCompositorServer::WaitToBeTold(const std::string& Event) const {
    // An event told before this call counts too, since each try searches from the start.
    return Eventually([&] { return Told(Event); });
}
