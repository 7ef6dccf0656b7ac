#pragma once

#include <iostream>
#include <string>

// Tells the tests what a client did or what the compositor did to it, a line an event, at once:
// they wait for the lines they expect.
inline void Report(const std::string& Line) {
    std::cout << Line << std::endl;
}
