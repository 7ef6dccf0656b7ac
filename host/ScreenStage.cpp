/*
 * Asks the monitor afresh at each call, so a changed geometry or density shows at once.
 */
#include "host/ScreenStage.h"

#include <QScreen>

QRect TScreenStage::CardArea() const {
    return FScreen.geometry();
}

double TScreenStage::CardDeviceRatio() const {
    return FScreen.devicePixelRatio();
}
