#include "ProbeWindow.h"
#include "SaverTest.h"
#include "tests/support/Eventually.h"

#include <algorithm>
#include <csignal>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

const char* const SettingsCaption = "Tavro Screen Saver 1.0";

// A run mode started with another Qt platform named in the environment, as a user's or a
// Wayland session's environment may carry it.
struct TPlatformCase {
    const char* Name;
    const char* Platform;
    std::vector<std::string> Arguments; // "ID" stands for the window handed over
};

void PrintTo(const TPlatformCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class OtherQtPlatform : public TSaverTest, public testing::WithParamInterface<TPlatformCase> {
protected:
    // The program with the case's platform and arguments, the handed-over window in place of ID.
    TChildProcess& StartCase() {
        std::vector<std::string> Words{"QT_QPA_PLATFORM=" + std::string(GetParam().Platform),
                                       TVRSAVER};
        for (const std::string& Argument : GetParam().Arguments)
            Words.push_back(Argument == "ID" ? std::to_string(Given->Id()) : Argument);
        return Start(Words, "env", {.WorkingFolder = {}, .CollectErrors = true});
    }

    bool Is(const char* Switch) const {
        const std::vector<std::string>& Arguments = GetParam().Arguments;
        return std::find(Arguments.begin(), Arguments.end(), Switch) != Arguments.end();
    }

    // Whether the mode's window is on the X server: the saver inside the given window, the
    // settings dialog, or the saver's own window.
    bool ModeWindowShown() {
        if (Is("-window-id"))
            return Eventually([&] {
                for (const TTopWindow& Window : X().ChildWindows(Given->Id()))
                    if (Window.Mapped)
                        return true;
                return false;
            });
        return WaitForWindow(Is("/c") ? SettingsCaption : "ScrnFrm") != 0;
    }

    std::unique_ptr<TProbeWindow> Given;
};

// The program runs on X11 all the same: its window comes up there, and it ends the usual way
// with exit code 0.
TEST_P(OtherQtPlatform, RunsOnX11AndEndsWithExitCodeZero) {
    Given = std::make_unique<TProbeWindow>(Server().DisplayName(), 600, 700);
    Given->Map();
    TChildProcess& Saver = StartCase();
    ASSERT_TRUE(ModeWindowShown()) << Saver.Errors();
    if (Is("/c"))
        X().RequestClose(WaitForWindow(SettingsCaption));
    else
        Saver.Signal(SIGTERM);
    EXPECT_EQ(Saver.WaitForExit(10s), 0) << Saver.Errors();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, OtherQtPlatform,
    testing::Values(TPlatformCase{"OffscreenSaver", "offscreen", {"/s"}},
                    TPlatformCase{"OffscreenSettings", "offscreen", {"/c"}},
                    TPlatformCase{"OffscreenWindowId", "offscreen", {"-window-id", "ID"}},
                    TPlatformCase{"OffscreenRoot", "offscreen", {"-root"}},
                    TPlatformCase{"MinimalSaver", "minimal", {"/s"}},
                    TPlatformCase{"MinimalSettings", "minimal", {"/c"}},
                    TPlatformCase{"MinimalWindowId", "minimal", {"-window-id", "ID"}},
                    TPlatformCase{"MinimalRoot", "minimal", {"-root"}}),
    [](const testing::TestParamInfo<TPlatformCase>& Info) { return Info.param.Name; });

// An environment without an X server to draw on, as env(1) makes it from the tests' own.
struct TNoDisplayCase {
    const char* Name;
    std::vector<std::string> Environment;
};

void PrintTo(const TNoDisplayCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class WithoutXDisplay : public TSaverTest, public testing::WithParamInterface<TNoDisplayCase> {};

// Every mode says so on standard error and ends at once.
TEST_P(WithoutXDisplay, SaysSoAndEndsWithExitCodeZero) {
    for (const char* Mode : {"/s", "/c", "-root"}) {
        std::vector<std::string> Words = GetParam().Environment;
        Words.insert(Words.end(), {TVRSAVER, Mode});
        TChildProcess& Saver = Start(Words, "env", {.WorkingFolder = {}, .CollectErrors = true});
        EXPECT_EQ(Saver.WaitForExit(10s), 0) << Mode;
        EXPECT_NE(Saver.Errors().find("Tavro Builder Screen Saver: "), std::string::npos)
            << Mode << ": " << Saver.Errors();
        EXPECT_NE(Saver.Errors().find("the saver draws on X11"), std::string::npos) << Mode;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Environments, WithoutXDisplay,
    testing::Values(TNoDisplayCase{"NoDisplayButOffscreen",
                                   {"-u", "DISPLAY", "QT_QPA_PLATFORM=offscreen"}},
                    TNoDisplayCase{"DisplayNotThere", {"DISPLAY=:4711"}},
                    TNoDisplayCase{"WaylandOnly", {"-u", "DISPLAY", "WAYLAND_DISPLAY=wayland-0"}}),
    [](const testing::TestParamInfo<TNoDisplayCase>& Info) { return Info.param.Name; });

} // namespace
