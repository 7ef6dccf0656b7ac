#include "platform/controls/Application.h"
#include "tests/e2e/XvfbServer.h"

#include <gtest/gtest.h>

// What the application object does to real X windows is tested on a virtual server of the
// tests' own.
int main(int argc, char** argv) {
    const TXvfbServer Server;
    qputenv("DISPLAY", Server.DisplayName().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    TApplication App(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
