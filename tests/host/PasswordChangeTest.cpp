/*
 * Checks that HandOverPassword loads MPR.DLL from the system folder and calls its password entry
 * with the window given in the second argument. The fixture steers it through environment
 * variables: one names the folder to load from, the other the file in which a test provider notes
 * each call. Tests compare the returned error, empty on success, with the text that Recorded reads
 * back.
 */
#include "host/PasswordChange.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The system library folder points at a folder holding one of the test providers, or none.
class PasswordHandOver : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Scratch.isValid());
        Record = Scratch.filePath("record.txt");
        qputenv("TVR_PROVIDER_RECORD", QFile::encodeName(Record));
    }
    void TearDown() override {
        // The environment belongs to the whole process, so the variables are removed lest they
        // reach the next test.
        qunsetenv("TVR_SYSTEM_DIR");
        qunsetenv("TVR_PROVIDER_RECORD");
    }

    std::optional<std::string> HandOver(const QString& SystemDirectory,
                                        const std::vector<std::string>& Arguments) {
        qputenv("TVR_SYSTEM_DIR", QFile::encodeName(SystemDirectory));
        return HandOverPassword(Arguments);
    }

    QString Recorded() const {
        QFile File(Record);
        // A record that cannot be opened reads as empty text; since nothing creates it beforehand,
        // an empty result means that no call was noted.
        return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
    }

    QTemporaryDir Scratch;
    QString Record;
};

TEST_F(PasswordHandOver, CallsTheProviderWithTheSecondArgumentsWindow) {
    EXPECT_EQ(HandOver(PROVIDER_DIR, {"/a", "1234"}), std::nullopt);
    EXPECT_EQ(Recorded(), "SCRSAVE 1234 0 0\n");
    // A folder with a trailing slash works as well, a suffix on /a is ignored, and $ marks a
    // hexadecimal number, so $10 arrives as 16. The record grows by a line with each call, hence
    // both lines below.
    EXPECT_EQ(HandOver(PROVIDER_DIR "/", {"/a:99", "$10"}), std::nullopt);
    EXPECT_EQ(Recorded(), "SCRSAVE 1234 0 0\nSCRSAVE 16 0 0\n");
}

TEST_F(PasswordHandOver, ReportsAWindowThatIsNoNumberAndDoesNotCall) {
    // The first case has only one argument: a window attached to /a does not stand in for the
    // missing second one.
    const std::vector<std::vector<std::string>> Cases = {
        {"/a:1234"}, {"/a", ""}, {"/a", "window"}, {"/a", "-5"}, {"/a", "$FFFFFFFF"}};
    for (const auto& Arguments : Cases) {
        const auto Error = HandOver(PROVIDER_DIR, Arguments);
        // Stops the test here if no error came back, because the next line dereferences the
        // optional.
        ASSERT_TRUE(Error.has_value()) << Arguments.size();
        EXPECT_NE(Error->find("is not a valid"), std::string::npos) << *Error;
    }
    EXPECT_EQ(HandOver(PROVIDER_DIR, {"/a", "window"}), "'window' is not a valid integer value");
    EXPECT_EQ(Recorded(), "");
}

TEST_F(PasswordHandOver, ReportsAMissingLibraryBeforeLookingAtTheArgument) {
    const QString Empty = Scratch.filePath("empty");
    ASSERT_TRUE(QDir().mkpath(Empty));
    const std::string Folder = QFile::encodeName(Empty).toStdString() + "/";
    // The lone argument would itself be an error, so getting the library message proves the
    // library is tried first.
    EXPECT_EQ(HandOver(Empty, {"/a:1"}),
              "Could not load library " + Folder + "MPR.DLL -  The password cannot be changed");
}

TEST_F(PasswordHandOver, ReportsALibraryWithoutTheEntry) {
    const std::string Folder = std::string(PROVIDER_WITHOUT_ENTRY_DIR) + "/";
    // The argument is a valid number, so the missing entry is the only thing left to report.
    EXPECT_EQ(HandOver(PROVIDER_WITHOUT_ENTRY_DIR, {"/a", "1"}),
              "Libarary " + Folder +
                  "MPR.DLL does not contain PwdChangePasswordA used to set the password!");
}

} // namespace
