#include "host/ReadAhead.h"

#include "data/FigListMaster.h"
#include "data/GlobalSingletons.h"
#include "platform/system/FontConfiguration.h"

TReadAhead::TReadAhead()
    : FFontConfiguration(std::async(std::launch::async, LoadFontConfiguration)),
      FMasterList(std::async(std::launch::async, [] { GetGame()->GetMasterList(); })) {}

void TReadAhead::Wait() const {
    FFontConfiguration.wait();
    FMasterList.wait();
}
