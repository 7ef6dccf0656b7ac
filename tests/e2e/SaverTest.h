#pragma once

#include "TestDisplay.h"
#include "TestHome.h"
#include "XvfbServer.h"
#include "tests/support/ChildProcess.h"

#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace std::chrono_literals;

// A user's input to the running saver, as xdotool gives it, and whether it closes the saver.
struct TSaverInput {
    const char* Name;
    std::vector<std::string> Action;
    bool Closes;
};

void PrintTo(const TSaverInput& Input, std::ostream* Out);

// The lines of a program's standard error that it wrote under its name, "Runeveil Screen Saver:
// ...", without what a sanitizer adds at the end.
std::vector<std::string> ProgramLines(const std::string& Errors);

// Runs the real program on a virtual X server of the suite's own. Each test gets its own home
// and runtime folder, so the instance mark, the install folder and the registry are its own.
class TSaverTest : public testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    // A suite that needs a screen of another size starts its server from its own
    // SetUpTestSuite with this.
    static void StartServer(int Width, int Height);

    void SetUp() override;

    // Starts Program (by default the built tvrsaver) with Arguments and the test's environment;
    // the test ends whatever still runs.
    TChildProcess& Start(const std::vector<std::string>& Arguments,
                         const std::string& Program = TVRSAVER, const TChildOptions& Options = {});
    // An environment variable for the programs started from now on.
    void Set(const std::string& Name, const QString& Value);

    // Runs xdotool on the test's display and returns its output.
    std::string Xdotool(const std::vector<std::string>& Arguments);
    // The first visible window named exactly Name, waiting for it up to Bound; 0 when none came.
    unsigned long WaitForWindow(const std::string& Name, std::chrono::milliseconds Bound = 10s);
    // Clicks at Position relative to Window's top-left corner.
    void ClickAt(unsigned long Window, int X, int Y);
    // Moves the pointer into Window and types Keys there.
    void TypeInto(unsigned long Window, const std::string& Keys);
    // Gives Input to the running Saver. Input that closes it ends it with exit code 0; after any
    // other input it still runs a while later, and a key press then ends it.
    void ExpectOutcomeOf(const TSaverInput& Input, TChildProcess& Saver);

    QString Home() const { return FHome.Path(); }
    TTestDisplay& X() { return *FDisplay; }
    static const TXvfbServer& Server() { return *FServer; }

private:
    std::vector<std::string> Environment() const;

    static std::unique_ptr<TXvfbServer> FServer;
    TTestHome FHome;
    std::map<std::string, std::string> FSettings;
    std::unique_ptr<TTestDisplay> FDisplay;
    std::vector<std::unique_ptr<TChildProcess>> FProcesses;
};
