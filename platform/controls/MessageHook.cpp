/*
 * Runs a handler on events of the whole application by filtering on the application object, which
 * must therefore exist before a hook does.
 */
#include "platform/controls/MessageHook.h"

#include <QCoreApplication>

TMessageHook::TMessageHook(THandler Handler) : FHandler(std::move(Handler)) {
    QCoreApplication::instance()->installEventFilter(this);
}

TMessageHook::~TMessageHook() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TMessageHook::eventFilter(QObject* /*Receiver*/, QEvent* Event) {
    FHandler(Event);
    return false;
}
