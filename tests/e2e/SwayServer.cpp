/*
 * Runs a headless sway from a config file written into the server's folder and steers it through
 * swaymsg. The constructor writes the config, starts sway and waits for its IPC socket, which
 * later messages need. Outputs are managed by asking sway for its list as JSON, and a new one is
 * found by comparing the lists from before and after its creation.
 */
#include "SwayServer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

namespace {

const std::vector<std::string> GetOutputs{"-r", "-t", "get_outputs"};

// The outputs get_outputs lists, and where the rightmost one ends in the layout.
struct TOutputs {
    std::set<std::string> Names;
    // Starting at 0 makes an empty list give 0. One output at x 0 with width 1280 gives 1280,
    // where the next can begin without overlap.
    int RightEdge = 0;
};

TOutputs OutputsIn(const std::string& Json) {
    TOutputs Outputs;
    for (const nlohmann::json& Output : nlohmann::json::parse(Json)) {
        Outputs.Names.insert(Output["name"].get<std::string>());
        const nlohmann::json& Rect = Output["rect"];
        Outputs.RightEdge =
            std::max(Outputs.RightEdge, Rect["x"].get<int>() + Rect["width"].get<int>());
    }
    return Outputs;
}

// Returns the first name, in sorted order, that After has and Before lacks, so just one output
// should be added between the two lists.
std::string NewName(const std::set<std::string>& Before, const std::set<std::string>& After) {
    for (const std::string& Name : After)
        if (!Before.contains(Name))
            return Name;
    throw std::runtime_error("sway made no output");
}

std::string Resolution(int Width, int Height) {
    return std::to_string(Width) + "x" + std::to_string(Height);
}

} // namespace

TSwayServer::TSwayServer(int Width, int Height, const TSwaySession& Session)
    : TWaylandServer(true), FIpcSocket(Folder() + "/sway.sock") {
    // A fixed position keeps sway from moving the first output when others come.
    const std::string Config = Folder() + "/config";
    // The stream is a temporary that closes at the end of this statement, so the config is
    // complete on disk before sway starts and reads it.
    std::ofstream(Config) << "xwayland disable\n"
                          << "output HEADLESS-1 resolution " << Resolution(Width, Height)
                          << " position 0 0\n"
                          << Session.Config;
    // sway makes its socket where SWAYSOCK says, as long as nothing is there yet.
    std::vector<std::string> Environment{"WLR_BACKENDS=headless", "WLR_LIBINPUT_NO_DEVICES=1",
                                         "WLR_RENDERER=pixman", "SWAYSOCK=" + FIpcSocket};
    // The session's variables are appended after the fixed ones.
    Environment.insert(Environment.end(), Session.Environment.begin(), Session.Environment.end());
    Start("sway", {"-c", Config}, Environment, Session.Enter);
    WaitFor(FIpcSocket);
}

std::vector<std::string> TSwayServer::ClientEnvironment() const {
    std::vector<std::string> Environment = TWaylandServer::ClientEnvironment();
    Environment.push_back("SWAYSOCK=" + FIpcSocket);
    return Environment;
}

std::string TSwayServer::Message(const std::vector<std::string>& Arguments) const {
    const TToolRun Run = RunClient("swaymsg", Arguments);
    if (Run.ExitCode != 0)
        throw std::runtime_error("swaymsg failed: " + Run.Out + Run.Err);
    return Run.Out;
}

std::string TSwayServer::CreateOutput(int Width, int Height) {
    // The list has to be taken before create_output: it tells the new name from the old ones, and
    // its right edge leaves out wherever sway first puts the new output. With only a first output
    // of 1280 x 800, the new one goes to position 1280 0.
    const TOutputs Before = OutputsIn(Message(GetOutputs));
    Message({"create_output"});
    const std::string Name = NewName(Before.Names, OutputsIn(Message(GetOutputs)).Names);
    Message({"output", Name, "resolution", Resolution(Width, Height), "position",
             std::to_string(Before.RightEdge), "0"});
    return Name;
}

void TSwayServer::SetScale(const std::string& Output, int Scale) {
    Message({"output", Output, "scale", std::to_string(Scale)});
}

QImage TSwayServer::Screenshot(const std::string& Output) const {
    return ShotBy("grim", {"-o", Output, "screenshot.png"});
}
