/*
 * Checks the folder lookups and the file copy against a temporary folder. The lookups read
 * environment variables, which the tests set and the fixture clears again.
 */
#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FileSystem : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Folder.isValid()); }
    void TearDown() override {
        qunsetenv("TVR_SYSTEM_DIR");
        qunsetenv("TVR_WINDOWS_DIR");
    }

    std::string Path(const QString& Name) const {
        // The functions under test take byte strings, so the name is converted to the encoding
        // used for file names.
        return QFile::encodeName(Folder.filePath(Name)).toStdString();
    }
    void Write(const QString& Name, const QByteArray& Data) const {
        QFile File(Folder.filePath(Name));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Data);
    }
    QByteArray Read(const QString& Name) const {
        QFile File(Folder.filePath(Name));
        // A file that cannot be opened reads as empty, just like an empty one.
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }

    QTemporaryDir Folder;
};

TEST_F(FileSystem, FoldersComeFromTheirSettingsWithoutAFinalSeparator) {
    // Unset first, so that the default is tested whatever the environment holds.
    qunsetenv("TVR_SYSTEM_DIR");
    EXPECT_EQ(GetSystemDirectoryA(), "/usr/lib");
    qputenv("TVR_SYSTEM_DIR", "/opt/providers/");
    EXPECT_EQ(GetSystemDirectoryA(), "/opt/providers");

    qputenv("TVR_WINDOWS_DIR", QFile::encodeName(Folder.filePath("windows/")));
    EXPECT_EQ(GetWindowsDirectoryA(), Path("windows"));
    // Nothing in the test makes this folder: asking for it has created it.
    EXPECT_TRUE(QDir(Folder.filePath("windows")).exists());
}

TEST_F(FileSystem, CopyReplacesUnlessTold) {
    Write("source", "new");
    Write("target", "old");
    // True as the last argument refuses to overwrite an existing target.
    EXPECT_FALSE(CopyFileA(Path("source"), Path("target"), true));
    EXPECT_EQ(Read("target"), "old");
    EXPECT_TRUE(CopyFileA(Path("source"), Path("target"), false));
    EXPECT_EQ(Read("target"), "new");
    EXPECT_FALSE(CopyFileA(Path("missing"), Path("target"), false));
    EXPECT_EQ(Read("target"), "new");
}

} // namespace
