#include "data/Config.h"
#include "data/Exceptions.h"
#include "data/FigureListDef.h"
#include "data/StringList.h"

#include "CurrentFolder.h"
#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <ostream>
#include <string>

namespace {

using namespace std::chrono_literals;

// A kind of file the program reads: where it stands, how it is read, and how much of it is read
// at most.
struct TFileKind {
    const char* Name;
    const char* FileName; // in the current folder
    std::function<void()> Read;
    std::uintmax_t MaxSize;
    const char* Takes;
};

// What stands in its place instead of a plain file of a sensible size.
enum class TShape { Pipe, DeviceLink, Folder, Huge };

struct TFileCase {
    TFileKind Kind;
    TShape Shape;
};

void PrintTo(const TFileCase& Case, std::ostream* Out) {
    *Out << Case.Kind.Name;
}

std::string ShapeName(TShape Shape) {
    switch (Shape) {
    case TShape::Pipe:
        return "Pipe";
    case TShape::DeviceLink:
        return "DeviceLink";
    case TShape::Folder:
        return "Folder";
    case TShape::Huge:
        return "Huge";
    }
    return "";
}

// Each case runs in a folder of its own, without preferences read before.
class FileKinds : public testing::TestWithParam<TFileCase> {
protected:
    void TearDown() override {
        ReleaseConfig([](const std::string&) {});
    }

    const TFileKind& Kind() const { return GetParam().Kind; }

    void MakeShape() const {
        const char* Name = Kind().FileName;
        switch (GetParam().Shape) {
        case TShape::Pipe:
            ASSERT_EQ(::mkfifo(Name, 0600), 0);
            break;
        case TShape::DeviceLink:
            ASSERT_EQ(::symlink("/dev/zero", Name), 0);
            break;
        case TShape::Folder:
            ASSERT_EQ(::mkdir(Name, 0700), 0);
            break;
        case TShape::Huge:
            // Sparse: one byte more than is read, at no cost on disk.
            const int File = ::open(Name, O_WRONLY | O_CREAT, 0600);
            ASSERT_GE(File, 0);
            ASSERT_EQ(::ftruncate(File, static_cast<off_t>(Kind().MaxSize + 1)), 0);
            ::close(File);
            break;
        }
    }

    std::string ExpectedError() const {
        const std::string Name = Kind().FileName;
        if (GetParam().Shape != TShape::Huge)
            return "Cannot open file " + Name;
        return Name + ": the file is " + std::to_string(Kind().MaxSize + 1) + " bytes long; " +
               Kind().Takes + " at most " + std::to_string(Kind().MaxSize) + " bytes";
    }

    TTempFolder FFolder;
    TCurrentFolder FCurrent{FFolder.Folder()};
};

// Nothing the program reads may stop it: what is not a plain file of a sensible size is reported
// by its name at once, without waiting for a writer or reading without end.
TEST_P(FileKinds, ARefusedFileIsReportedAtOnce) {
    MakeShape();
    std::future<std::string> Error = std::async(std::launch::async, [&]() -> std::string {
        try {
            Kind().Read();
        } catch (const Exception& Raised) {
            return Raised.Message();
        }
        return "no error";
    });
    if (Error.wait_for(10s) != std::future_status::ready) {
        ADD_FAILURE() << "the read still waits after ten seconds";
        // A writer that comes and goes lets a read that waits for one end.
        if (GetParam().Shape == TShape::Pipe)
            ::close(::open(Kind().FileName, O_WRONLY));
    }
    EXPECT_EQ(Error.get(), ExpectedError());
}

std::vector<TFileCase> AllCases() {
    const TFileKind Kinds[] = {
        {"Preferences", "config.xml", [] { Config(); }, 1 << 20, "preferences take"},
        {"ListFile", "Orcs.xml", [] { TFigList{"Orcs.xml"}; }, 1 << 20, "a list takes"},
        {"TextList", "list.txt", [] { NewStringList()->LoadFromFile("list.txt"); }, 64 << 20,
         "a text list takes"},
    };
    std::vector<TFileCase> Cases;
    for (const TFileKind& Kind : Kinds)
        for (const TShape Shape : {TShape::Pipe, TShape::DeviceLink, TShape::Folder, TShape::Huge})
            Cases.push_back({Kind, Shape});
    return Cases;
}

INSTANTIATE_TEST_SUITE_P(Files, FileKinds, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<TFileCase>& Info) {
                             return Info.param.Kind.Name + ShapeName(Info.param.Shape);
                         });

} // namespace
