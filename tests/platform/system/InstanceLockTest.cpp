/*
 * Checks that a name can be held by one taker at a time, that the holder's process can be looked
 * up, and that a lock file which cannot be made raises an exception. SetUp points XDG_RUNTIME_DIR
 * at a temporary folder made afresh for each test, so marks left there by one test cannot reach
 * the next. CreateMutexA gives a handle, or 0 while the name is held, and CloseHandle frees the
 * name for the next taker.
 */
#include "platform/system/InstanceLock.h"

#include "data/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const std::string Name = "Tavro Lock Test";

class InstanceLock : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Runtime.path()));
    }
    void TearDown() override { qunsetenv("XDG_RUNTIME_DIR"); }

    QString LockFile() const { return Runtime.filePath(QString::fromStdString(Name) + ".lock"); }

    QTemporaryDir Runtime;
};

// Every open of the lock file is a taker of its own, as another process is.
TEST_F(InstanceLock, MarksTheRunningInstanceUntilItsHandleCloses) {
    const HANDLE Mine = CreateMutexA(Name);
    // Above 2, the handle is neither a standard stream nor the 0 that means the name is taken.
    ASSERT_GT(Mine, STDERR_FILENO);
    EXPECT_TRUE(QFile::exists(LockFile()));
    EXPECT_EQ(CreateMutexA(Name), 0);

    const HANDLE Other = CreateMutexA("Another " + Name);
    EXPECT_NE(Other, 0);
    CloseHandle(Other);

    CloseHandle(Mine);
    const HANDLE Again = CreateMutexA(Name);
    EXPECT_NE(Again, 0);
    CloseHandle(Again);
}

// A holder that ended may leave its number in the file: only the lock counts.
TEST_F(InstanceLock, NamesTheProcessThatHoldsTheMark) {
    EXPECT_EQ(MutexHolder(Name), 0);
    const HANDLE Mine = CreateMutexA(Name);
    ASSERT_NE(Mine, 0);
    EXPECT_EQ(MutexHolder(Name), getpid());
    CloseHandle(Mine);
    EXPECT_EQ(MutexHolder(Name), 0);
    const HANDLE Again = CreateMutexA(Name);
    EXPECT_NE(Again, 0) << "asking for the holder left the mark taken";
    CloseHandle(Again);
}

TEST_F(InstanceLock, WithoutARuntimeFolderUsesTheTempFolderWithTheUserInTheName) {
    // SetUp has already set the variable, so the fallback is reached only once it is cleared here.
    qunsetenv("XDG_RUNTIME_DIR");
    const HANDLE Mine = CreateMutexA(Name);
    ASSERT_NE(Mine, 0);
    EXPECT_TRUE(QFile::exists(QDir::tempPath() + "/" + QString::fromStdString(Name) + "-" +
                              QString::number(getuid()) + ".lock"));
    EXPECT_EQ(CreateMutexA(Name), 0);
    CloseHandle(Mine);
}

TEST_F(InstanceLock, ALockFileThatCannotBeMadeIsNamed) {
    // A folder standing at the lock file's path makes the open fail whatever the user's
    // permissions are.
    ASSERT_TRUE(QDir(Runtime.path()).mkdir(QString::fromStdString(Name) + ".lock"));
    EXPECT_THAT([] { CreateMutexA(Name); },
                testing::ThrowsMessage<Exception>(testing::StrEq(
                    "Cannot lock " + LockFile().toStdString() + ": Is a directory")));
}

} // namespace
