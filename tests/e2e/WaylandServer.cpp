/*
 * Runs a compositor as a child process around one temporary folder, which holds its socket and, in
 * a subfolder, the runtime folder of its clients. The constructor only makes the folder; Start
 * must run before Kill, which uses the process Start creates. Clients and screenshot tools reach
 * the compositor through the same environment, built from the folder's path. The destructor lets
 * go of the process first and then deletes the folder.
 */
#include "WaylandServer.h"

#include "tests/support/Eventually.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr uid_t Nobody = 65534;

std::string PathVariable() {
    return std::string("PATH=") + std::getenv("PATH");
}

std::string ClientFolder(const std::string& Folder) {
    return Folder + "/client";
}

// mkdtemp makes it private to its owner, as compositors and Qt want their runtime folders. The
// client's folder inside stays the tests' user's own.
std::string MakeFolder(bool AsNobody) {
    // mkdtemp writes the unique name over the six X's in this string's own buffer, so Folder holds
    // the real path afterwards.
    std::string Folder = std::filesystem::temp_directory_path() / "tvr-wayland-XXXXXX";
    if (!mkdtemp(Folder.data()))
        throw std::runtime_error("cannot create a runtime folder");
    if (mkdir(ClientFolder(Folder).c_str(), 0700) != 0 ||
        (AsNobody && chown(Folder.c_str(), Nobody, Nobody) != 0)) {
        // No object owns the folder yet, so a failure here has to delete it before throwing.
        std::filesystem::remove_all(Folder);
        throw std::runtime_error("cannot prepare the runtime folder " + Folder);
    }
    return Folder;
}

} // namespace

std::vector<std::string> FullLeakStacks() {
    const char* Options = std::getenv("ASAN_OPTIONS");
    if (!Options)
        return {};
    // The sanitizer lets a later option override an earlier one, so the addition goes at the end
    // and keeps the caller's other options.
    return {std::string("ASAN_OPTIONS=") + Options + ":fast_unwind_on_malloc=0"};
}

// FAsNobody is declared before FFolder, so it is already set when MakeFolder reads it.
TWaylandServer::TWaylandServer(bool RefusesRoot)
    : FAsNobody(RefusesRoot && geteuid() == 0), FFolder(MakeFolder(FAsNobody)) {}

TWaylandServer::~TWaylandServer() {
    FServer.reset();
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code Ignored;
    std::filesystem::remove_all(FFolder, Ignored);
}

std::vector<std::string> TWaylandServer::ClientEnvironment() const {
    return {"XDG_RUNTIME_DIR=" + ClientFolder(FFolder),
            "WAYLAND_DISPLAY=" + FFolder + "/" + SocketName, PathVariable()};
}

TToolRun TWaylandServer::RunClient(const std::string& Program,
                                   const std::vector<std::string>& Arguments,
                                   const std::string& WorkingFolder,
                                   std::chrono::seconds Bound) const {
    TChildProcess Client(Program, Arguments, ClientEnvironment(),
                         {.WorkingFolder = WorkingFolder, .CollectErrors = true});
    const int ExitCode = Client.WaitForExit(Bound).value_or(-1);
    return {ExitCode, Client.Output(), Client.Errors()};
}

uid_t TWaylandServer::User() const {
    return FAsNobody ? Nobody : geteuid();
}

void TWaylandServer::Kill() {
    FServer->Signal(SIGTERM);
    if (!Eventually([this] { return !FServer->Running(); }, 5s))
        FServer->Signal(SIGKILL);
}

void TWaylandServer::Start(const std::string& Program, std::vector<std::string> Arguments,
                           std::vector<std::string> Environment, std::vector<std::string> Enter,
                           bool TakesInput) {
    // The command nests from the outside in: Enter, then setpriv, then the compositor. setpriv
    // replaces itself with the program, so the process id stays the same.
    std::vector<std::string> Command = std::move(Enter);
    if (FAsNobody)
        Command.insert(Command.end(), {"setpriv", "--reuid=" + std::to_string(Nobody),
                                       "--regid=" + std::to_string(Nobody), "--clear-groups"});
    Command.push_back(Program);
    Command.insert(Command.end(), Arguments.begin(), Arguments.end());
    Environment.push_back("XDG_RUNTIME_DIR=" + FFolder);
    if (std::ranges::none_of(
            Environment, [](const std::string& Variable) { return Variable.starts_with("PATH="); }))
        Environment.push_back(PathVariable());
    FServer = std::make_unique<TChildProcess>(
        Command.front(), std::vector<std::string>(Command.begin() + 1, Command.end()), Environment,
        TChildOptions{.WorkingFolder = {}, .CollectErrors = true, .TakesInput = TakesInput});
    WaitFor(FFolder + "/" + SocketName);
}

void TWaylandServer::WaitFor(const std::string& Path) {
    // A compositor that ends early stops the wait at once; the check below then tells that case
    // from success.
    Eventually([&] { return std::filesystem::exists(Path) || !FServer->Running(); });
    if (!std::filesystem::exists(Path))
        throw std::runtime_error(Path + " did not come:\n" + FServer->Errors());
}

QImage TWaylandServer::ShotBy(const std::string& Program,
                              const std::vector<std::string>& Arguments) const {
    const QTemporaryDir Shots;
    if (!Shots.isValid() ||
        RunClient(Program, Arguments, QFile::encodeName(Shots.path()).toStdString()).ExitCode != 0)
        return {};
    const QStringList Files = QDir(Shots.path()).entryList({"*.png"}, QDir::Files);
    // The image is read into memory before Shots deletes its folder; no picture, or more than one,
    // gives a null image.
    return Files.size() == 1 ? QImage(Shots.filePath(Files.front())) : QImage();
}
