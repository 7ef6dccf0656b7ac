#include "platform/x11/SetParent.h"

#include "data/Exceptions.h"

#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// After the test framework, whose names Xlib's macros would replace.
#include <X11/Xlib.h>

namespace {

// Windows of another program, made on a connection of the test's own.
class SetParentTest : public testing::Test {
protected:
    void SetUp() override {
        Other = XOpenDisplay(nullptr);
        ASSERT_NE(Other, nullptr);
    }
    void TearDown() override { XCloseDisplay(Other); }

    unsigned long MakeWindow(unsigned int Class) {
        XSetWindowAttributes Attributes{};
        const Window Made = XCreateWindow(Other, DefaultRootWindow(Other), 10, 10, 300, 200, 0,
                                          CopyFromParent, Class, CopyFromParent, 0, &Attributes);
        XMapWindow(Other, Made);
        XSync(Other, False);
        return Made;
    }

    // Where the server holds Window.
    unsigned long ParentOf(unsigned long Child) {
        Window Root = 0;
        Window Parent = 0;
        Window* Children = nullptr;
        unsigned int Count = 0;
        XQueryTree(Other, Child, &Root, &Parent, &Children, &Count);
        if (Children)
            XFree(Children);
        return Parent;
    }

    Display* Other = nullptr;
};

TEST_F(SetParentTest, PutsTheWindowInsideAnotherProgramsWindow) {
    const unsigned long Parent = MakeWindow(InputOutput);
    QWidget Window;
    SetParent(Window, Parent);
    EXPECT_EQ(ParentOf(Window.winId()), Parent);
}

// The server refuses an input-only parent; the window would stand on the screen instead.
TEST_F(SetParentTest, AParentTheServerRefusesIsAnError) {
    const unsigned long Parent = MakeWindow(InputOnly);
    QWidget Window;
    EXPECT_THAT([&] { SetParent(Window, Parent); },
                testing::ThrowsMessage<Exception>(
                    testing::StrEq("Cannot draw into the window " + std::to_string(Parent) +
                                   ": the X server does not take it as a parent")));
}

} // namespace
