/*
 * Checks that an exception thrown in an event handler ends up in a message box titled with the
 * application's title, and that events are still delivered afterwards. The box blocks the sending
 * call, so a closer that polls from the event loop is started first; it records the box's texts
 * and accepts it.
 */
#include "platform/Application.h"

#include "data/Exceptions.h"

#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class TThrower : public QObject {
protected:
    bool event(QEvent* Event) override {
        // Only User events throw, so the same object can later show that other events still get
        // through.
        if (Event->type() == QEvent::User)
            throw EConvertError("'x' is not a valid integer value");
        return QObject::event(Event);
    }
};

// Closes the first error box that shows and remembers what it said.
struct TBoxCloser {
    QString Caption;
    QString Text;

    void CloseWhenShown() {
        QTimer::singleShot(0, qApp, [this] {
            for (QWidget* Window : QApplication::topLevelWidgets())
                if (auto* Box = qobject_cast<QMessageBox*>(Window); Box && Box->isVisible()) {
                    Caption = Box->windowTitle();
                    Text = Box->text();
                    Box->accept();
                    return;
                }
            // No box is visible yet, so look again on the next turn of the loop. The callback
            // holds this, so the closer must outlive the polling.
            CloseWhenShown();
        });
    }
};

TEST(Application, ShowsAnUncaughtErrorInABoxAndGoesOn) {
    Application->SetTitle("Runeveil Screen Saver");
    TThrower Thrower;
    TBoxCloser Closer;
    Closer.CloseWhenShown();
    QEvent Event(QEvent::User);
    // The event whose handler threw is reported as not handled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&Thrower, &Event));
    EXPECT_EQ(Closer.Caption, "Runeveil Screen Saver");
    EXPECT_EQ(Closer.Text, "'x' is not a valid integer value");
    // The object and the loop still serve events.
    QEvent Other(QEvent::DynamicPropertyChange);
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&Thrower, &Other));
}

} // namespace
