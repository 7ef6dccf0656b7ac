// Saves what KWin shows on all its outputs as a PNG file: kwin_screenshot FILE
// KWin hands its screenshots out over the session bus only, as raw pixels written into a pipe
// that the caller passes along; it answers with the pixels' layout before it writes them.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QImage>
#include <QVariantMap>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

int Fail(const QString& Message) {
    std::fprintf(stderr, "kwin_screenshot: %s\n", qPrintable(Message));
    return 1;
}

// Everything the pipe brings until KWin closes its end.
QByteArray ReadAll(int Fd) {
    QByteArray Data;
    char Buffer[65536];
    for (ssize_t Count; (Count = read(Fd, Buffer, sizeof Buffer)) > 0;)
        Data.append(Buffer, Count);
    return Data;
}

QImage Picture(const QVariantMap& Layout, const QByteArray& Pixels) {
    const int Width = Layout.value("width").toInt();
    const int Height = Layout.value("height").toInt();
    const int Stride = Layout.value("stride").toInt();
    const auto Format = static_cast<QImage::Format>(Layout.value("format").toInt());
    if (Width <= 0 || Height <= 0 || Pixels.size() < qsizetype(Stride) * Height)
        return {};
    return QImage(reinterpret_cast<const uchar*>(Pixels.constData()), Width, Height, Stride, Format)
        .copy();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication App(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kwin_screenshot FILE\n");
        return 2;
    }
    QDBusInterface ScreenShot("org.kde.KWin", "/org/kde/KWin/ScreenShot2",
                              "org.kde.KWin.ScreenShot2", QDBusConnection::sessionBus());
    int Ends[2];
    if (!ScreenShot.isValid() || pipe2(Ends, O_CLOEXEC) != 0)
        return Fail("KWin offers no screenshots: " + ScreenShot.lastError().message());
    const QDBusReply<QVariantMap> Layout = ScreenShot.call(
        "CaptureWorkspace", QVariantMap{}, QVariant::fromValue(QDBusUnixFileDescriptor(Ends[1])));
    close(Ends[1]);
    const QByteArray Pixels = Layout.isValid() ? ReadAll(Ends[0]) : QByteArray();
    close(Ends[0]);
    if (!Layout.isValid())
        return Fail(Layout.error().message());
    const QImage Shot = Picture(Layout.value(), Pixels);
    if (Shot.isNull())
        return Fail("KWin sent no whole picture");
    return Shot.save(argv[1], "PNG") ? 0 : Fail("cannot write " + QString::fromLocal8Bit(argv[1]));
}
