// Saves what the X display shows on every monitor as a PNG file, or only the window WINDOW (an X
// window id): screenshot FILE [WINDOW]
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
    QScreen& Primary = *QGuiApplication::primaryScreen();
    if (argc == 3)
        return Primary.grabWindow(std::strtoul(argv[2], nullptr, 0)).save(argv[1], "PNG") ? 0 : 1;
    // The display's own picture is the primary monitor's: the desktop is taken relative to it.
    const QRect Desktop = Primary.virtualGeometry().translated(-Primary.geometry().topLeft());
    return Primary.grabWindow(0, Desktop.x(), Desktop.y(), Desktop.width(), Desktop.height())
                   .save(argv[1], "PNG")
               ? 0
               : 1;
}
