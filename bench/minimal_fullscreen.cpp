// The yardstick for the saver's whole-process figures: the least a Qt program does to cover the
// screen with one black window.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    QWidget Window;
    Window.setWindowTitle("MinimalFullscreen");
    Window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    Window.setPalette(QPalette(Qt::black));
    Window.setAutoFillBackground(true);
    // The geometry covers the screen also where no window manager acts on the state.
    Window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    Window.showFullScreen();
    return App.exec();
}
