#pragma once

#include "tests/support/ChildProcess.h"

#include <memory>
#include <string>

// A virtual X server of the tests' own on a free display. -noreset keeps it from resetting
// whenever its last client goes, so state such as the pointer position survives between calls.
class TXvfbServer {
public:
    explicit TXvfbServer(int Width = 1024, int Height = 768);

    // ":N"
    const std::string& DisplayName() const { return FDisplayName; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

private:
    int FWidth;
    int FHeight;
    std::unique_ptr<TChildProcess> FServer;
    std::string FDisplayName;
};
