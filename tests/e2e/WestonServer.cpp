#include "WestonServer.h"

#include "tests/support/Eventually.h"

#include <QString>

#include <fstream>
#include <stdexcept>

namespace {

// No idle fading or locking, no panel and no on-screen keyboard: a desktop of one colour that
// stays. kiosk-shell would put every window full screen, but shows nothing without a seat.
void WriteConfig(const std::string& Path) {
    std::ofstream(Path) << "[core]\nidle-time=0\n"
                        << "[shell]\npanel-position=none\nlocking=false\nbackground-color=0x"
                        << QString::number(TWestonServer::Desktop, 16).toStdString() << "\n"
                        << "[input-method]\npath=\n";
}

} // namespace

TWestonServer::TWestonServer(int Width, int Height) : TWaylandServer(false) {
    const std::string Config = Folder() + "/weston.ini";
    WriteConfig(Config);
    Start("weston",
          {"--backend=headless-backend.so", "--use-pixman", "--shell=desktop-shell.so", "--debug",
           "--config=" + Config, std::string("--socket=") + SocketName,
           "--width=" + std::to_string(Width), "--height=" + std::to_string(Height)},
          {});
    // The shell's own client draws the desktop a while after the socket comes.
    if (!Eventually([this] {
            const QImage Shot = Screenshot();
            return !Shot.isNull() && Shot.pixel(Shot.width() / 2, Shot.height() / 2) == Desktop;
        }))
        throw std::runtime_error("weston showed no desktop");
}

QImage TWestonServer::Screenshot() const {
    return ShotBy("weston-screenshooter", {});
}
