#include "platform/x11/WindowManager.h"

#include <gtest/gtest.h>

// After the test framework, whose names Xlib's macros would replace.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A window manager as the program meets one: a supporting window named on the root window,
// naming itself; or the property a window manager that went away left behind.
class WindowManagerTest : public testing::Test {
protected:
    void SetUp() override {
        Other = XOpenDisplay(nullptr);
        ASSERT_NE(Other, nullptr);
        Root = DefaultRootWindow(Other);
        Check = XInternAtom(Other, "_NET_SUPPORTING_WM_CHECK", False);
    }
    void TearDown() override {
        XDeleteProperty(Other, Root, Check);
        XCloseDisplay(Other);
    }

    void Name(Window On, Window Named) {
        XChangeProperty(Other, On, Check, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&Named), 1);
        XSync(Other, False);
    }

    Display* Other = nullptr;
    Window Root = 0;
    Atom Check = 0;
};

TEST_F(WindowManagerTest, RunsOnlyWhileItsSupportingWindowNamesItself) {
    EXPECT_FALSE(WindowManagerRuns());

    const Window Supporting = XCreateSimpleWindow(Other, Root, 0, 0, 1, 1, 0, 0, 0);
    Name(Root, Supporting);
    EXPECT_FALSE(WindowManagerRuns()) << "the supporting window does not name itself";
    Name(Supporting, Supporting);
    EXPECT_TRUE(WindowManagerRuns());

    XDestroyWindow(Other, Supporting);
    XSync(Other, False);
    EXPECT_FALSE(WindowManagerRuns()) << "the window manager went away";
}

} // namespace
