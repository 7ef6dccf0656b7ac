#include "KWinServer.h"

#include "tests/support/Eventually.h"

#include <QStandardPaths>

#include <filesystem>
#include <stdexcept>

using namespace std::chrono_literals;

TKWinServer::TKWinServer(int Width, int Height, const std::vector<std::string>& Enter)
    : TWaylandServer(false) {
    FBus = std::make_unique<TSessionBus>(Folder());
    // kwin_wayland carries the file capability CAP_SYS_RESOURCE, for its real-time scheduling;
    // where the capability bounding set lacks it, as in containers, it cannot be started at all.
    // A copy has no capabilities and does without.
    const std::string Installed = QStandardPaths::findExecutable("kwin_wayland").toStdString();
    if (Installed.empty())
        throw std::runtime_error("kwin_wayland is not installed");
    const std::string Program = Folder() + "/kwin_wayland";
    std::filesystem::copy_file(Installed, Program);
    // Screenshots go to any client of the bus, and the restricted protocols (fake input) to any
    // client whose program KWin can look up in its process namespace, without a desktop entry
    // that grants them.
    Start(Program,
          {"--virtual", "--no-lockscreen", "--socket", SocketName, "--width", std::to_string(Width),
           "--height", std::to_string(Height)},
          {"HOME=" + Folder(), FBus->Variable(), "KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1",
           "KWIN_WAYLAND_NO_PERMISSION_CHECKS=1"},
          Enter);
    // The screenshot effect comes a while after the socket.
    if (!Eventually([this] { return !Screenshot().isNull(); }, 20s))
        throw std::runtime_error("KWin gave no screenshot");
}

std::vector<std::string> TKWinServer::ClientEnvironment() const {
    std::vector<std::string> Environment = TWaylandServer::ClientEnvironment();
    Environment.push_back(FBus->Variable());
    return Environment;
}

QImage TKWinServer::Screenshot() const {
    return ShotBy(KWIN_SCREENSHOT, {"screenshot.png"});
}
