/*
 * Checks the lookup of two system folders and the copying of files, using real files in a
 * temporary folder. The lookups read environment variables, which the whole process shares, so
 * they are unset after each test. The copy tests make a copy fail through a source that cannot be
 * read or a limit on file size, then compare the target's content and the folder's listing with
 * what was there before.
 */
#include "platform/system/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace {

class FileSystem : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
    // folder.
    void SetUp() override { ASSERT_TRUE(Folder.isValid()); }
    void TearDown() override {
        qunsetenv("TVR_SYSTEM_DIR");
        qunsetenv("TVR_WINDOWS_DIR");
    }

    std::string Path(const QString& Name) const {
        return QFile::encodeName(Folder.filePath(Name)).toStdString();
    }
    void Write(const QString& Name, const QByteArray& Data) const {
        QFile File(Folder.filePath(Name));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Data);
    }
    QByteArray Read(const QString& Name) const {
        QFile File(Folder.filePath(Name));
        // A file that cannot be opened reads as empty, so a missing file and an empty one look
        // alike here.
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }

    QTemporaryDir Folder;
};

TEST_F(FileSystem, FoldersComeFromTheirSettingsWithoutAFinalSeparator) {
    qunsetenv("TVR_SYSTEM_DIR");
    EXPECT_EQ(GetSystemDirectoryA(), "/usr/lib");
    qputenv("TVR_SYSTEM_DIR", "/opt/providers/");
    EXPECT_EQ(GetSystemDirectoryA(), "/opt/providers");

    qputenv("TVR_WINDOWS_DIR", QFile::encodeName(Folder.filePath("windows/")));
    EXPECT_EQ(GetWindowsDirectoryA(), Path("windows"));
    // The test never makes this folder, so the lookup must have created it.
    EXPECT_TRUE(QDir(Folder.filePath("windows")).exists());
}

TEST_F(FileSystem, CopyReplacesUnlessTold) {
    Write("source", "new");
    Write("target", "old");
    EXPECT_FALSE(CopyFileA(Path("source"), Path("target"), true));
    EXPECT_EQ(Read("target"), "old");
    EXPECT_TRUE(CopyFileA(Path("source"), Path("target"), false));
    EXPECT_EQ(Read("target"), "new");
    EXPECT_FALSE(CopyFileA(Path("missing"), Path("target"), false));
    EXPECT_EQ(Read("target"), "new");
}

// Lets no file of the process grow beyond Bytes, the way a full disk stops a copy under way; it
// binds root too.
class TFileSizeLimit {
public:
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error instead, so this has to come before the limit is set.
    explicit TFileSizeLimit(rlim_t Bytes) : FOldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &FOld);
        rlimit Limit = FOld;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        Limit.rlim_cur = Bytes;
        FSet = setrlimit(RLIMIT_FSIZE, &Limit) == 0;
    }
    ~TFileSizeLimit() {
        // The limit goes first, so that no write can meet it once the old signal handling is back.
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

    bool Set() const { return FSet; }

private:
    void (*FOldHandler)(int);
    rlimit FOld{};
    bool FSet = false;
};

// A copy that fails must leave the file it would have replaced as it was, and nothing beside it.
TEST_F(FileSystem, CopyThatCannotReadKeepsTheOldTarget) {
    Write("target", "old");
    // A regular file by its metadata whose reading fails, whoever reads it.
    EXPECT_FALSE(CopyFileA("/proc/self/mem", Path("target"), false));
    EXPECT_EQ(Read("target"), "old");
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"target"});
}

TEST_F(FileSystem, CopyThatCannotWriteKeepsTheOldTarget) {
    Write("source", QByteArray(8192, 'n'));
    Write("target", "old");
    // The limit starts after the files are written, or the 8192 byte source could not be made
    // either. The copy can then write at most 4096 bytes of it.
    const TFileSizeLimit Limit(4096);
    ASSERT_TRUE(Limit.Set());
    EXPECT_FALSE(CopyFileA(Path("source"), Path("target"), false));
    EXPECT_EQ(Read("target"), "old");
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList({"source", "target"}));
}

TEST_F(FileSystem, CopyOntoItselfKeepsTheFile) {
    Write("target", "old");
    // A copy that emptied its target before reading the source would lose the content here.
    EXPECT_TRUE(CopyFileA(Path("target"), Path("target"), false));
    EXPECT_EQ(Read("target"), "old");
}

// The installed program must stay runnable.
TEST_F(FileSystem, CopyTakesTheSourcesPermissions) {
    // The test's user owns the file, so Qt reports the same rights for owner and user, and the
    // comparison below needs both.
    const auto Runnable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                          QFile::WriteUser | QFile::ExeUser;
    Write("source", "program");
    ASSERT_TRUE(QFile::setPermissions(Folder.filePath("source"), Runnable));
    // This target already exists without the right to run, so replacing it must change its
    // permissions as well as its content.
    Write("old", "program");
    for (const QString Target : {"new", "old"}) {
        EXPECT_TRUE(CopyFileA(Path("source"), Path(Target), false)) << Target.toStdString();
        EXPECT_EQ(QFile::permissions(Folder.filePath(Target)), Runnable) << Target.toStdString();
    }
}

} // namespace
