/*
 * Writes values through TIniFile and TRegistry and reads the resulting text files back from disk.
 * The fixture points TVR_REGISTRY_DIR at a temporary folder, which also holds the ini file.
 */
#include "platform/system/IniFile.h"
#include "platform/system/Registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Stores : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Folder.isValid());
        qputenv("TVR_REGISTRY_DIR", QFile::encodeName(Folder.path()));
    }
    void TearDown() override { qunsetenv("TVR_REGISTRY_DIR"); }

    // A file that cannot be opened gives an empty string, just like an empty file.
    QString Text(const QString& Name) const {
        QFile File(Folder.filePath(Name));
        return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
    }

    QTemporaryDir Folder;
};

TEST_F(Stores, IniFileKeepsEverySectionAndValue) {
    TIniFile Ini(QFile::encodeName(Folder.filePath("system.ini")).toStdString());
    Ini.WriteString("System", "SCRNSAVE.EXE", "old.scr");
    Ini.WriteString("Boot", "shell", "explorer.exe");
    // Replaces the first value after another section was written in between. The file is read
    // while Ini still lives, so each write must already be on disk.
    Ini.WriteString("System", "SCRNSAVE.EXE", "tvrsaver.scr");
    const QString Have = Text("system.ini");
    EXPECT_TRUE(Have.contains("[System]\nSCRNSAVE.EXE=tvrsaver.scr\n")) << Have.toStdString();
    EXPECT_TRUE(Have.contains("[Boot]\nshell=explorer.exe\n")) << Have.toStdString();
}

TEST_F(Stores, RegistryWritesOnlyToAKeyThatExistsOrMayBeMade) {
    TRegistry Registry;
    // The refused open must leave no folder behind, and the write after it has no key to go to.
    EXPECT_FALSE(Registry.OpenKey("\\Control Panel\\Desktop", false));
    Registry.WriteString("SCRNSAVE.EXE", "lost");
    EXPECT_TRUE(QDir(Folder.path()).isEmpty());

    ASSERT_TRUE(Registry.OpenKey("\\Control Panel\\Desktop", true));
    Registry.CloseKey();
    // The key exists now but is closed, so this value must be dropped too.
    Registry.WriteString("SCRNSAVE.EXE", "lost");
    EXPECT_EQ(Text("Control Panel/Desktop/values.ini"), "");

    ASSERT_TRUE(Registry.OpenKey("\\Control Panel\\Desktop", false));
    Registry.WriteString("SCRNSAVE.EXE", "/home/someone/tvrsaver.scr");
    EXPECT_TRUE(Text("Control Panel/Desktop/values.ini")
                    .contains("SCRNSAVE.EXE=/home/someone/tvrsaver.scr\n"));
}

} // namespace
