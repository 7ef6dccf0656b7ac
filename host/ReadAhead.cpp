#include "host/ReadAhead.h"

#include "data/FigListMaster.h"
#include "data/GlobalSingletons.h"
#include "platform/system/FontConfiguration.h"

#include <QThread>

TReadAhead::TReadAhead() {
    // Qt takes the first thread that uses it for the program's main thread, and the master data
    // is read through Qt's resources: this thread has to come first.
    QThread::currentThread();
    FFontConfiguration = std::async(std::launch::async, LoadFontConfiguration);
    // The registry is made on this thread, so that the reading never makes it beside another.
    FMasterList = std::async(std::launch::async, [Game = GetGame()] { Game->GetMasterList(); });
}

void TReadAhead::Wait() const {
    FFontConfiguration.wait();
    FMasterList.wait();
}
