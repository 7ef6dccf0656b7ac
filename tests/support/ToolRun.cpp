/*
 * Runs a program to its end as a child process and hands back its exit code and collected output.
 */
#include "tests/support/ToolRun.h"

#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <optional>

TToolRun RunTool(const std::string& Program, const std::string& Folder,
                 const std::vector<std::string>& Arguments, std::chrono::seconds Bound) {
    TChildProcess Tool(Program, Arguments, {}, {.WorkingFolder = Folder, .CollectErrors = true});
    const std::optional<int> ExitCode = Tool.WaitForExit(Bound);
    // The failure is not fatal, so the output so far is still returned; leaving the function kills
    // a tool still running.
    if (!ExitCode)
        ADD_FAILURE() << Program << " did not exit normally within " << Bound.count() << " s";
    return {ExitCode.value_or(-1), Tool.Output(), Tool.Errors()};
}
