#include "XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace {

// Xvfb writes the display number it picked to this descriptor once it accepts clients.
std::string ReadDisplayNumber(int Fd) {
    std::string Number;
    pollfd Wait{Fd, POLLIN, 0};
    char Char;
    while (poll(&Wait, 1, 10000) == 1 && read(Fd, &Char, 1) == 1 && Char != '\n')
        Number += Char;
    return Number;
}

} // namespace

TXvfbServer::TXvfbServer(int Width, int Height) : FWidth(Width), FHeight(Height) {
    int Pipe[2];
    if (pipe(Pipe) != 0)
        throw std::runtime_error("pipe failed");
    // The write end stays open in the server, which gets it under the same number.
    fcntl(Pipe[0], F_SETFD, FD_CLOEXEC);
    FServer = std::make_unique<TChildProcess>(
        "Xvfb",
        std::vector<std::string>{"-displayfd", std::to_string(Pipe[1]), "-noreset", "-nolisten",
                                 "tcp", "-screen", "0",
                                 std::to_string(Width) + "x" + std::to_string(Height) + "x24"},
        std::vector<std::string>{std::string("PATH=") + std::getenv("PATH")});
    close(Pipe[1]);
    const std::string Number = ReadDisplayNumber(Pipe[0]);
    close(Pipe[0]);
    if (Number.empty())
        throw std::runtime_error("Xvfb did not start");
    FDisplayName = ":" + Number;
}
