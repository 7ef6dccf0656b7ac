#include "platform/x11/ForeignWindow.h"

#include <gtest/gtest.h>

// After the test framework, whose names Xlib's macros would replace.
#include <X11/Xlib.h>

#include <array>
#include <ostream>

namespace {

enum class TLife { Shown, Hidden, Gone };

struct TForeignCase {
    const char* Name;
    TLife Life;
    bool Exists;
    bool Visible;
    std::array<int, 4> Rect; // left, top, right, bottom
};

void PrintTo(const TForeignCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

std::array<int, 4> Corners(const TRect& Rect) {
    return {Rect.Left, Rect.Top, Rect.Right, Rect.Bottom};
}

// A window of another program, made on a connection of the test's own and shown, left hidden or
// destroyed before the program asks about it.
class ForeignWindow : public testing::TestWithParam<TForeignCase> {
protected:
    void SetUp() override {
        Other = XOpenDisplay(nullptr);
        ASSERT_NE(Other, nullptr);
        Foreign = XCreateSimpleWindow(Other, DefaultRootWindow(Other), 30, 20, 200, 100, 0, 0, 0);
        if (GetParam().Life == TLife::Shown)
            XMapWindow(Other, Foreign);
        if (GetParam().Life == TLife::Gone)
            XDestroyWindow(Other, Foreign);
        XSync(Other, False);
    }
    void TearDown() override { XCloseDisplay(Other); }

    Display* Other = nullptr;
    unsigned long Foreign = 0;
};

// Asked on the program's own connection to the server; a window that is gone is an answer, not
// an error that ends the program.
TEST_P(ForeignWindow, IsSeenAsTheServerHoldsIt) {
    EXPECT_EQ(IsWindow(Foreign), GetParam().Exists);
    EXPECT_EQ(IsWindowVisible(Foreign), GetParam().Visible);
    EXPECT_EQ(Corners(GetWindowRect(Foreign)), GetParam().Rect);
    HDC Context = GetDC(Foreign);
    EXPECT_EQ(Context != nullptr, GetParam().Exists);
    ReleaseDC(Foreign, Context);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ForeignWindow,
    testing::Values(TForeignCase{"Shown", TLife::Shown, true, true, {30, 20, 230, 120}},
                    TForeignCase{"Hidden", TLife::Hidden, true, false, {30, 20, 230, 120}},
                    TForeignCase{"Gone", TLife::Gone, false, false, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<TForeignCase>& Info) { return Info.param.Name; });

} // namespace
