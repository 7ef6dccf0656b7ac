#pragma once

#include "tests/support/ChildProcess.h"

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

// A process namespace of a test's own with a /proc of its own: the programs started in it see
// only each other, as on a machine of their own, and they all end when it goes. Making one takes
// root.
class TProcessNamespace {
public:
    TProcessNamespace();

    // The words that start a program inside, put before the program and its arguments.
    std::vector<std::string> Enter() const;

private:
    // unshare, whose child is the namespace's first process; killing unshare kills that child,
    // and with it every process of the namespace.
    std::unique_ptr<TChildProcess> FUnshare;
    pid_t FFirst = 0;
};
