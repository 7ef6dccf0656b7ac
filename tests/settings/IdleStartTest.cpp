#include "settings/IdleStart.h"

#include "tests/data/TempFolder.h"
#include "tests/support/ChildProcess.h"

#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

using namespace std::chrono_literals;

// The Exec line of the entry for the program file Program.
std::string ExecLine(const std::string& Entry) {
    std::istringstream Lines(Entry);
    for (std::string Line; std::getline(Lines, Line);)
        if (Line.starts_with("Exec="))
            return Line;
    return {};
}

// Wherever the program lies, the entry is one that desktop-file-validate passes, and its Exec
// line gives the program file back as one word: quoted with its reserved characters escaped, and
// the escapes of a string value over that.
TEST(IdleStart, EntryRunsTheWatcherOfTheProgramWhereverItLies) {
    const struct {
        std::string Program;
        std::string Exec;
    } Cases[] = {
        {"/usr/bin/tvrsaver", "Exec=/usr/bin/tvrsaver -idle"},
        {"/opt/Tavro Saver/tvrsaver", R"(Exec="/opt/Tavro Saver/tvrsaver" -idle)"},
        {"/opt/a$b\\c\"d/tvrsaver", R"(Exec="/opt/a\\$b\\\\c\\"d/tvrsaver" -idle)"},
        {"/opt/100%/tvrsaver", "Exec=/opt/100%%/tvrsaver -idle"},
    };
    const TTempFolder Folder;
    for (const auto& Case : Cases) {
        const std::string Entry =
            TIdleStart::Entry(QString::fromStdString(Case.Program)).toStdString();
        EXPECT_EQ(ExecLine(Entry), Case.Exec);
        Folder.Write("tvrsaver-idle.desktop", Entry);
        TChildProcess Validate("desktop-file-validate", {Folder.PathOf("tvrsaver-idle.desktop")},
                               {std::string("PATH=") + std::getenv("PATH")},
                               {.WorkingFolder = {}, .CollectErrors = true});
        EXPECT_EQ(Validate.WaitForExit(10s), 0) << Case.Program;
        EXPECT_EQ(Validate.Output() + Validate.Errors(), "") << Case.Program;
    }
}

} // namespace
