#include "platform/system/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

void LoadFontConfiguration() {
    // Without a configuration the framework's own loading fails the same way and says so.
    FcInit();
}
