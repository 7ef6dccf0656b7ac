// Saves what the X display shows as a PNG file, or only the window WINDOW (an X window id):
// screenshot FILE [WINDOW]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication App(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: screenshot FILE [WINDOW]\n");
        return 2;
    }
    const WId Window = argc == 3 ? std::strtoul(argv[2], nullptr, 0) : 0;
    return QGuiApplication::primaryScreen()->grabWindow(Window).save(argv[1], "PNG") ? 0 : 1;
}
