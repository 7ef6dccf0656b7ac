/*
 * Takes a named lock, asks for it again while it is held, closes the handle and takes it once
 * more. The fixture points XDG_RUNTIME_DIR at a fresh temporary folder for each test, so the lock
 * file can be looked for there.
 */
#include "platform/system/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

    QTemporaryDir Runtime;
};

TEST_F(InstanceLock, MarksTheRunningInstanceUntilItsHandleCloses) {
    EXPECT_EQ(OpenMutexA(Name), 0);
    const HANDLE Mine = CreateMutexA(Name);
    // Zero means that no lock was taken, and 1 and 2 would be standard streams, so a real handle
    // lies above them.
    ASSERT_GT(Mine, STDERR_FILENO);
    EXPECT_TRUE(QFile::exists(Runtime.filePath(QString::fromStdString(Name) + ".lock")));

    const HANDLE Seen = OpenMutexA(Name);
    EXPECT_NE(Seen, 0);
    // Closing the handle that only looked must not free the lock: the next line still finds it
    // taken.
    CloseHandle(Seen);
    EXPECT_EQ(CreateMutexA(Name), 0);
    EXPECT_EQ(OpenMutexA("Another " + Name), 0);

    CloseHandle(Mine);
    EXPECT_EQ(OpenMutexA(Name), 0);
    const HANDLE Again = CreateMutexA(Name);
    EXPECT_NE(Again, 0);
    CloseHandle(Again);
}

TEST_F(InstanceLock, WithoutARuntimeFolderUsesTheTempFolderWithTheUserInTheName) {
    qunsetenv("XDG_RUNTIME_DIR");
    const HANDLE Mine = CreateMutexA(Name);
    ASSERT_NE(Mine, 0);
    EXPECT_TRUE(QFile::exists(QDir::tempPath() + "/" + QString::fromStdString(Name) + "-" +
                              QString::number(getuid()) + ".lock"));
    EXPECT_EQ(CreateMutexA(Name), 0);
    CloseHandle(Mine);
}

} // namespace
