#pragma once

#include <chrono>
#include <string>
#include <vector>

// One run of one of the program's tools: its exit code (-1 when it did not end normally within
// the bound, which also fails the test) and what it wrote.
struct TToolRun {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// Runs Program with Arguments in Folder, with no environment, for at most Bound.
TToolRun RunTool(const std::string& Program, const std::string& Folder,
                 const std::vector<std::string>& Arguments, std::chrono::seconds Bound);
