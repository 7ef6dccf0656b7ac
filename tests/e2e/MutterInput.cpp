// mutter_input key: presses and releases a key (A) on the keyboard of the mutter on the session
// bus, through a session of its remote desktop, which ends with the program.

#include <QCoreApplication>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>

#include <cstring>
#include <iostream>

namespace {

const QString Service = "org.gnome.Mutter.RemoteDesktop";
// Linux's input code of the key A.
constexpr uint KeyA = 30;

bool Succeeded(const QDBusMessage& Reply) {
    if (Reply.type() == QDBusMessage::ErrorMessage) {
        std::cerr << Reply.errorMessage().toStdString() << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication App(argc, argv);
    if (argc != 2 || std::strcmp(argv[1], "key") != 0) {
        std::cerr << "usage: mutter_input key\n";
        return 2;
    }
    QDBusInterface Desktop(Service, "/org/gnome/Mutter/RemoteDesktop", Service);
    const QDBusReply<QDBusObjectPath> Path = Desktop.call("CreateSession");
    if (!Path.isValid()) {
        std::cerr << Path.error().message().toStdString() << '\n';
        return 1;
    }
    QDBusInterface Session(Service, Path.value().path(), Service + ".Session");
    const bool Typed = Succeeded(Session.call("Start")) &&
                       Succeeded(Session.call("NotifyKeyboardKeycode", KeyA, true)) &&
                       Succeeded(Session.call("NotifyKeyboardKeycode", KeyA, false));
    Session.call("Stop");
    return Typed ? 0 : 1;
}
