#include "platform/controls/Application.h"

#include <gtest/gtest.h>

// The platform layer is tested under the program's own application object, without a display.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication App(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
