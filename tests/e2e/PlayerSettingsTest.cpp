#include "CardPath.h"
#include "MasterFigures.h"
#include "ProbeWindow.h"
#include "SaverTest.h"
#include "tests/support/Eventually.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The player's files, below the home.
const QString SettingsFile = ".config/tvrsaver/tvrsaver.conf";
const QString InventoryFile = ".local/share/tvrsaver/Inventories/myinventory.xml";

// The two figures of the player's inventory, as a list file holds them.
const std::vector<std::string> InventoryFigures{"R001", "R002"};
const char InventoryText[] = "<army>\r\n"
                             "  <figure count=\"1\" id=\"R001\"/>\r\n"
                             "  <figure count=\"1\" id=\"R002\"/>\r\n"
                             "</army>\r\n";

// The card's width at its own size, which it has on the test's screen.
constexpr int CardWidth = 506;

// The master figure whose card's window carries Title; none for another title.
const TMasterFigure* FigureTitled(const std::string& Title) {
    static const std::map<std::string, const TMasterFigure*> Titles = [] {
        std::map<std::string, const TMasterFigure*> Titles;
        for (const TMasterFigure& Figure : MasterFigures())
            Titles[Figure.Title] = &Figure;
        return Titles;
    }();
    const auto Found = Titles.find(Title);
    return Found == Titles.end() ? nullptr : Found->second;
}

bool IsCard(const TTopWindow& Window) {
    return Window.Mapped && FigureTitled(Window.Title);
}

// The program's error box, named as the program is.
bool IsBox(const TTopWindow& Window) {
    return Window.Mapped && Window.Width > 1 && Window.Title == "Runeveil Screen Saver";
}

// Where the cards show: the saver over the screen, its cards top-level windows, or the display
// mode in a window of the test's own, as XScreenSaver hands one over.
enum class TMode { Saver, Hack };

const char* NameOf(TMode Mode) {
    return Mode == TMode::Saver ? "Saver" : "Hack";
}

void PrintTo(TMode Mode, std::ostream* Out) {
    *Out << NameOf(Mode);
}

// The real program with the player's files in a home of the test's own, on a screen with room for
// every card at its own size, in the saver and in the window of the display mode.
class TPlayerSettingsTest : public TSaverTest {
public:
    static void SetUpTestSuite() { StartServer(800, 800); }

protected:
    // Writes Text into the file at Path below the home, making its folders.
    void Write(const QString& Path, const QByteArray& Text) {
        ASSERT_TRUE(QDir(Home()).mkpath(QFileInfo(Path).path()));
        QFile File(InHome(Path));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Text);
    }

    QString InHome(const QString& Path) const { return Home() + "/" + Path; }

    // Starts the program in Mode with Options, in Folder (empty: the tests' own), its errors
    // collected.
    TChildProcess& StartIn(TMode Mode, std::vector<std::string> Options,
                           const QString& Folder = {}) {
        FMode = Mode;
        if (Mode == TMode::Hack) {
            Daemon = std::make_unique<TProbeWindow>(Server().DisplayName(), 700, 740);
            Daemon->Map();
            Options.insert(Options.begin(), {"-window-id", std::to_string(Daemon->Id())});
        } else {
            Options.insert(Options.begin(), "/s");
            Xdotool({"mousemove", "400", "400"});
        }
        return Start(Options, TVRSAVER,
                     {QFile::encodeName(Folder).toStdString(), /*CollectErrors=*/true});
    }

    // The card on top, at the top of the screen's windows or inside the saver's window in the
    // given one; none while none shows.
    std::optional<TTopWindow> ShownCard() {
        std::vector<TTopWindow> Windows;
        if (FMode == TMode::Saver)
            Windows = X().TopWindows();
        else if (const std::optional<TTopWindow> Saver =
                     FirstMapped(X().ChildWindows(Daemon->Id())))
            Windows = X().ChildWindows(Saver->Id);
        const auto Top = std::find_if(Windows.rbegin(), Windows.rend(), IsCard);
        return Top == Windows.rend() ? std::nullopt : std::optional(*Top);
    }

    bool WaitForCard() {
        return Eventually([&] { return ShownCard().has_value(); }, 20s);
    }

    // The cards that came on top, one after the other, for Duration.
    std::vector<TTopWindow> CardsShownFor(std::chrono::milliseconds Duration) {
        return ::CardsShownFor([this] { return ShownCard(); }, Duration);
    }

    std::unique_ptr<TProbeWindow> Daemon;

private:
    TMode FMode = TMode::Saver;
};

bool IsOrcRaider(const TMasterFigure& Figure) {
    return Figure.Factions & FactionBit(faOrcRaiders);
}

bool IsInTheInventory(const TMasterFigure& Figure) {
    return std::count(InventoryFigures.begin(), InventoryFigures.end(), Figure.Number) > 0;
}

// A choice of figures and of how long each stays for, made in the settings file, on the command
// line or both, and the figures it shows.
struct TChoiceCase {
    const char* Name;
    TMode Mode;
    const char* Settings; // the text of tvrsaver.conf; none: no file
    std::vector<std::string> Options;
    bool (*Chosen)(const TMasterFigure& Figure);
};

void PrintTo(const TChoiceCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class PlayerSettingsChoice : public TPlayerSettingsTest,
                             public testing::WithParamInterface<TChoiceCase> {};

// A card stays a second, so that more than four come in eight seconds (at the default of ten
// seconds one would), each of the chosen figures.
TEST_P(PlayerSettingsChoice, ShowsOnlyTheChosenFiguresOneASecond) {
    Write(InventoryFile, InventoryText);
    if (GetParam().Settings)
        Write(SettingsFile, GetParam().Settings);
    TChildProcess& Saver = StartIn(GetParam().Mode, GetParam().Options);
    ASSERT_TRUE(WaitForCard()) << Saver.Errors();
    const std::vector<TTopWindow> Shown = CardsShownFor(8s);
    EXPECT_GE(Shown.size(), 4u);
    for (const TTopWindow& Card : Shown)
        EXPECT_TRUE(GetParam().Chosen(*FigureTitled(Card.Title))) << Card.Title;
    EXPECT_TRUE(Saver.Running());
    EXPECT_EQ(Saver.Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Ways, PlayerSettingsChoice,
                         testing::Values(TChoiceCase{"SaverCommandLine",
                                                     TMode::Saver,
                                                     nullptr,
                                                     {"-faction", "orc-raiders", "-duration", "1"},
                                                     IsOrcRaider},
                                         TChoiceCase{"SaverFile",
                                                     TMode::Saver,
                                                     "[General]\nfaction=orc-raiders\nduration=1\n",
                                                     {},
                                                     IsOrcRaider},
                                         TChoiceCase{"SaverCommandLineOverTheFile",
                                                     TMode::Saver,
                                                     "[General]\nfaction=shyft\nduration=1\n",
                                                     {"-faction", "orc-raiders"},
                                                     IsOrcRaider},
                                         TChoiceCase{"SaverInventory",
                                                     TMode::Saver,
                                                     nullptr,
                                                     {"-inventory", "-duration", "1"},
                                                     IsInTheInventory},
                                         TChoiceCase{"HackFile",
                                                     TMode::Hack,
                                                     "[General]\nfaction=orc-raiders\nduration=1\n",
                                                     {},
                                                     IsOrcRaider},
                                         TChoiceCase{"HackInventoryFromTheFile",
                                                     TMode::Hack,
                                                     "[General]\ninventory=true\nduration=1\n",
                                                     {},
                                                     IsInTheInventory}),
                         [](const testing::TestParamInfo<TChoiceCase>& Info) {
                             return Info.param.Name;
                         });

class PlayerSettings : public TPlayerSettingsTest {};

// The photograph of the settings folder's pics shows on the card, filling some 20,000 pixels of
// it at its own size, where that of the current directory is no picture.
TEST_F(PlayerSettings, PhotographsOfTheSettingsFolderGoBeforeTheCurrentDirectorys) {
    const QRgb Photo = qRgb(255, 0, 255);
    QImage Picture(200, 150, QImage::Format_RGB32);
    Picture.fill(Photo);
    ASSERT_TRUE(QDir(Home()).mkpath(".config/tvrsaver/pics"));
    ASSERT_TRUE(Picture.save(InHome(".config/tvrsaver/pics/R001.jpg"), "JPG"));
    QTemporaryDir Folder;
    ASSERT_TRUE(QDir(Folder.path()).mkpath("pics"));
    ASSERT_TRUE(QFile(Folder.filePath("pics/R001.jpg")).open(QIODevice::WriteOnly));
    Write("one.xml", "<army>\r\n  <figure count=\"1\" id=\"R001\"/>\r\n</army>\r\n");

    TChildProcess& Saver = StartIn(
        TMode::Hack, {"-list", QFile::encodeName(InHome("one.xml")).toStdString()}, Folder.path());
    const auto PhotoPixels = [&] {
        int Count = 0;
        for (const std::vector<unsigned long>& Row : Daemon->Pixels())
            Count += std::count_if(Row.begin(), Row.end(), [&](unsigned long Pixel) {
                const QRgb Shown = static_cast<QRgb>(Pixel);
                return std::abs(qRed(Shown) - qRed(Photo)) < 16 &&
                       std::abs(qGreen(Shown) - qGreen(Photo)) < 16 &&
                       std::abs(qBlue(Shown) - qBlue(Photo)) < 16;
            });
        return Count;
    };
    EXPECT_TRUE(Eventually([&] { return PhotoPixels() > 5000; }, 20s)) << Saver.Errors();
    EXPECT_EQ(Saver.Errors(), "");
}

// The preferences of the settings folder name the player's inventory, where those of the current
// directory are empty.
TEST_F(PlayerSettings, PreferencesOfTheSettingsFolderGoBeforeTheCurrentDirectorys) {
    QTemporaryDir Folder;
    ASSERT_TRUE(QFile(Folder.filePath("config.xml")).open(QIODevice::WriteOnly));
    Write(".config/tvrsaver/config.xml",
          "<config version=\"1.6\"><defaultinventory>two.xml</defaultinventory></config>");
    Write(".local/share/tvrsaver/Inventories/two.xml", InventoryText);

    TChildProcess& Saver = StartIn(TMode::Hack, {"-inventory", "-duration", "1"}, Folder.path());
    ASSERT_TRUE(WaitForCard()) << Saver.Errors();
    const std::vector<TTopWindow> Shown = CardsShownFor(3s);
    for (const TTopWindow& Card : Shown)
        EXPECT_TRUE(IsInTheInventory(*FigureTitled(Card.Title))) << Card.Title;
    EXPECT_EQ(Saver.Errors(), "");
}

// A settings file that cannot be read, made at Path in the settings folder, and what names it:
// FILE stands for the file's name. Where it holds settings, it asks for the card at half its
// size.
struct TBadSettings {
    const char* Name;
    void (*Make)(const std::string& Path);
    const char* Error;
};

void PrintTo(const TBadSettings& Case, std::ostream* Out) {
    *Out << Case.Name;
}

void WriteText(const std::string& Path, const std::string& Text) {
    QFile File(QFile::decodeName(Path.c_str()));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Text.data(), static_cast<qint64>(Text.size()));
}

const TBadSettings BadSettings[] = {
    {"Malformed", [](const std::string& Path) { WriteText(Path, "[General\nscale=0.5\n"); },
     "FILE: the file is no settings file of the INI format"},
    {"Folder", [](const std::string& Path) { ASSERT_EQ(mkdir(Path.c_str(), 0700), 0); },
     "Cannot open file FILE"},
    {"Pipe", [](const std::string& Path) { ASSERT_EQ(mkfifo(Path.c_str(), 0600), 0); },
     "Cannot open file FILE"},
    {"LinkToADevice",
     [](const std::string& Path) { ASSERT_EQ(symlink("/dev/zero", Path.c_str()), 0); },
     "Cannot open file FILE"},
    {"OverTheLimit",
     [](const std::string& Path) {
         WriteText(Path, "[General]\nscale=0.5\n;" + std::string(64 << 10, 'x') + "\n");
     },
     "FILE: the file is 65558 bytes long; settings take at most 65536 bytes"},
};

// What lstat says of a file, as far as a change to it would show.
struct TFileState {
    mode_t Mode = 0;
    off_t Size = 0;
    timespec Changed{};

    explicit TFileState(const std::string& Path) {
        struct stat Status {};
        lstat(Path.c_str(), &Status);
        Mode = Status.st_mode;
        Size = Status.st_size;
        Changed = Status.st_mtim;
    }

    bool operator==(const TFileState& Other) const {
        return Mode == Other.Mode && Size == Other.Size && Changed.tv_sec == Other.Changed.tv_sec &&
               Changed.tv_nsec == Other.Changed.tv_nsec;
    }
};

class PlayerSettingsBadFile : public TPlayerSettingsTest,
                              public testing::WithParamInterface<std::tuple<TBadSettings, TMode>> {
};

// The display mode names the file on standard error, the saver in its box; either shows its cards
// with the default settings, at their own size, and leaves the file as it is.
TEST_P(PlayerSettingsBadFile, IsNamedAndTheDefaultsAreUsed) {
    const auto& [Case, Mode] = GetParam();
    ASSERT_TRUE(QDir(Home()).mkpath(".config/tvrsaver"));
    const std::string Path = QFile::encodeName(InHome(SettingsFile)).toStdString();
    Case.Make(Path);
    const TFileState Before(Path);

    TChildProcess& Saver = StartIn(Mode, {});
    ASSERT_TRUE(WaitForCard()) << Saver.Errors();
    EXPECT_EQ(ShownCard()->Width, CardWidth);
    if (Mode == TMode::Hack) {
        std::string Error = Case.Error;
        Error.replace(Error.find("FILE"), 4, Path);
        EXPECT_TRUE(Eventually([&] { return Saver.Errors() != ""; }));
        EXPECT_EQ(Saver.Errors(), "Runeveil Screen Saver: " + Error + "\n");
    } else {
        EXPECT_TRUE(Eventually([&] {
            const std::vector<TTopWindow> Windows = X().TopWindows();
            return std::any_of(Windows.begin(), Windows.end(), IsBox);
        })) << Saver.Errors();
    }
    EXPECT_TRUE(Saver.Running());
    EXPECT_TRUE(TFileState(Path) == Before) << "the file changed";
}

INSTANTIATE_TEST_SUITE_P(Files, PlayerSettingsBadFile,
                         testing::Combine(testing::ValuesIn(BadSettings),
                                          testing::Values(TMode::Hack, TMode::Saver)),
                         [](const testing::TestParamInfo<std::tuple<TBadSettings, TMode>>& Info) {
                             return std::string(std::get<0>(Info.param).Name) + "_" +
                                    NameOf(std::get<1>(Info.param));
                         });

} // namespace
