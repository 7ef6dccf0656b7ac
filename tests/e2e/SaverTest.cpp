/*
 * Runs each test's programs against one X server that the suite shares. The suite's set-up makes
 * the server, and SetUp then connects a display of the test's own to it. Start and the xdotool
 * helpers take their variables from Environment, so the saver, the input and the window searches
 * meet on the same display. The server must therefore exist before SetUp or any start.
 */
#include "SaverTest.h"

#include <QFile>

#include <sstream>
#include <thread>

void PrintTo(const TSaverInput& Input, std::ostream* Out) {
    *Out << Input.Name << ": xdotool";
    for (const std::string& Word : Input.Action)
        *Out << ' ' << Word;
}

std::unique_ptr<TXvfbServer> TSaverTest::FServer;

void TSaverTest::SetUpTestSuite() {
    FServer = std::make_unique<TXvfbServer>();
}

void TSaverTest::StartServer(int Width, int Height) {
    FServer = std::make_unique<TXvfbServer>(Width, Height);
}

void TSaverTest::TearDownTestSuite() {
    FServer.reset();
}

void TSaverTest::SetUp() {
    FDisplay = std::make_unique<TTestDisplay>(FServer->DisplayName());
}

void TSaverTest::Set(const std::string& Name, const QString& Value) {
    // A second call with the same Name replaces the value. Environment is built anew for each
    // start, so a program that already runs keeps what it got.
    FSettings[Name] = QFile::encodeName(Value).toStdString();
}

std::vector<std::string> TSaverTest::Environment() const {
    std::vector<std::string> Environment = FHome.Environment(FServer->DisplayName());
    for (const auto& [Name, Value] : FSettings)
        Environment.push_back(Name + "=" + Value);
    return Environment;
}

TChildProcess& TSaverTest::Start(const std::vector<std::string>& Arguments,
                                 const std::string& Program, const TChildOptions& Options) {
    // Each process sits behind its own pointer, so the returned reference stays valid when later
    // starts make the vector grow. FProcesses is the last member and so is destroyed first, while
    // the test's home and display still exist.
    FProcesses.push_back(
        std::make_unique<TChildProcess>(Program, Arguments, Environment(), Options));
    return *FProcesses.back();
}

std::string TSaverTest::Xdotool(const std::vector<std::string>& Arguments) {
    TChildProcess Tool("xdotool", Arguments, Environment());
    Tool.WaitForExit(10s);
    return Tool.Output();
}

unsigned long TSaverTest::WaitForWindow(const std::string& Name, std::chrono::milliseconds Bound) {
    // The anchors make xdotool's pattern match the whole title: "ScrnFrm" becomes "^ScrnFrm$".
    // Name is read as a regular expression, so special characters in it would need escaping.
    TChildProcess Search("xdotool",
                         {"search", "--sync", "--onlyvisible", "--name", "^" + Name + "$"},
                         Environment());
    Search.WaitForExit(Bound);
    // With several matches only the first id is read. Empty output leaves the 0 in place, which
    // callers take as no window.
    unsigned long Window = 0;
    std::istringstream(Search.Output()) >> Window;
    return Window;
}

void TSaverTest::ClickAt(unsigned long Window, int X, int Y) {
    Xdotool({"mousemove", "--window", std::to_string(Window), std::to_string(X), std::to_string(Y),
             "click", "1"});
}

void TSaverTest::TypeInto(unsigned long Window, const std::string& Keys) {
    Xdotool({"mousemove", "--window", std::to_string(Window), "5", "5"});
    Xdotool({"key", "--clearmodifiers", Keys});
}

void TSaverTest::ExpectOutcomeOf(const TSaverInput& Input, TChildProcess& Saver) {
    Xdotool(Input.Action);
    if (Input.Closes) {
        EXPECT_EQ(Saver.WaitForExit(10s), 0);
        return;
    }
    // A saver that wrongly reacts needs a moment to end, so a check right after the input could
    // still find it running. The key press afterwards shows that it still takes input.
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(Saver.Running()) << Input.Name;
    Xdotool({"key", "a"});
    EXPECT_EQ(Saver.WaitForExit(10s), 0);
}

std::vector<std::string> ProgramLines(const std::string& Errors) {
    std::vector<std::string> Lines;
    std::istringstream Text(Errors);
    for (std::string Line; std::getline(Text, Line);)
        if (Line.starts_with("Runeveil Screen Saver: "))
            Lines.push_back(Line);
    return Lines;
}
