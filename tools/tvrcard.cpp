// tvrcard: the figure card as the saver draws it, without a display.
//   tvrcard png NUMBER OUT.png [--view V] [--showtips] [--stats] [--scale S]   the card as a
//   picture tvrcard dump NUMBER... [--view V] [--showtips]                 what each card holds, as
//   JSON

#include "card/CardImages.h"
#include "card/CardPicture.h"
#include "card/formFigureStatsDef.h"
#include "data/AnsiText.h"
#include "data/FigListMaster.h"
#include "data/FigureNumber.h"
#include "data/GlobalSingletons.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Control.h"
#include "platform/controls/Image.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Panel.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/Splitter.h"
#include "platform/controls/StringGrid.h"
#include "platform/system/AnsiString.h"
#include "resources/EmbeddedMasterData.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TJson = nlohmann::ordered_json;

constexpr char Usage[] =
    "usage: tvrcard png NUMBER OUT.png [--view front|left|right|back] [--showtips]\n"
    "                   [--tips-beside] [--stats] [--scale S]\n"
    "       tvrcard dump NUMBER... [--view front|left|right|back] [--showtips]\n";

// What the command line asks for, options taken out.
struct TRequest {
    std::string Command;
    std::vector<std::string> Operands;
    std::optional<std::string> View; // the view button's name, "sbLeft"
    std::string ViewName;            // as given, "left"
    bool ShowTips = false;
    bool TipsBeside = false; // the tips in a column beside the card alone, as on a wide screen
    bool Stats = false;
    std::optional<double> Scale; // device pixels per pixel of the card's design
};

// A scale from a tenth to eight, written as a plain decimal number ("1.5").
std::optional<double> ScaleOf(const std::string& Text) {
    double Scale = 0;
    size_t Used = 0;
    try {
        Scale = std::stod(Text, &Used);
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
    if (Used != Text.size() || !(Scale >= 0.1 && Scale <= 8))
        return std::nullopt;
    return Scale;
}

std::optional<std::string> ViewButtonName(const std::string& View) {
    if (View == "front")
        return "sbfront";
    if (View == "left")
        return "sbLeft";
    if (View == "right")
        return "sbRight";
    if (View == "back")
        return "sbBack";
    return std::nullopt;
}

// Empty when the arguments are no request.
std::optional<TRequest> ReadRequest(const std::vector<std::string>& Arguments) {
    TRequest Request;
    for (size_t Index = 0; Index < Arguments.size(); ++Index) {
        const std::string& Argument = Arguments[Index];
        if (Argument == "--showtips") {
            Request.ShowTips = true;
        } else if (Argument == "--tips-beside") {
            Request.TipsBeside = true;
        } else if (Argument == "--stats") {
            Request.Stats = true;
        } else if (Argument == "--view") {
            if (++Index == Arguments.size() || !(Request.View = ViewButtonName(Arguments[Index])))
                return std::nullopt;
            Request.ViewName = Arguments[Index];
        } else if (Argument == "--scale") {
            if (++Index == Arguments.size() || !(Request.Scale = ScaleOf(Arguments[Index])))
                return std::nullopt;
        } else if (Request.Command.empty()) {
            Request.Command = Argument;
        } else {
            Request.Operands.push_back(Argument);
        }
    }
    const size_t Count = Request.Operands.size();
    const bool Png =
        Request.Command == "png" && Count == 2 && !(Request.TipsBeside && Request.Stats);
    const bool Dump = Request.Command == "dump" && Count >= 1 && !Request.Stats && !Request.Scale &&
                      !Request.TipsBeside;
    if (!Png && !Dump)
        return std::nullopt;
    return Request;
}

IFigurePtr FindFigure(const std::string& Number) {
    if (IFigurePtr Figure = GetGame()->GetMasterList().FindByNumber(Number))
        return Figure;
    throw std::runtime_error("Unknown figure " + Number);
}

template <class T> T& Child(const QWidget& Window, const char* Name) {
    if (T* Found = Window.findChild<T*>(Name))
        return *Found;
    throw std::runtime_error(std::string("The card has no ") + Name);
}

// Lets the card's idle drawing run until it shows Wanted; false when it did not within two
// seconds. The loop must really wait for events: only then is the program idle.
bool WaitForShownFigure(const TformFigureStats& Card, const IFigurePtr& Wanted) {
    for (int Turn = 0; Turn < 40 && Card.ShownFigure() != Wanted; ++Turn) {
        QEventLoop Loop;
        QTimer::singleShot(50, &Loop, &QEventLoop::quit);
        Loop.exec();
    }
    return Card.ShownFigure() == Wanted;
}

// The card shows the carried photograph while the player's one is decoded: a tool waits for it
// and fills the card again, the same part on show.
void ShowPlayersPhotograph(TformFigureStats& Card, const IFigurePtr& Figure) {
    if (Card.AwaitedPhotograph().isEmpty())
        return;
    Card.WaitForPhotographs();
    Card.ShowFigure(Figure, true);
}

// Shows Figure as the saver does and, for a multi-base figure, the part the view asks for; false
// when the figure has no views (it is no multi-base figure).
bool ShowOnCard(TformFigureStats& Card, const IFigurePtr& Figure,
                const std::optional<std::string>& View) {
    Card.ShowFigure(Figure, false);
    ShowPlayersPhotograph(Card, Figure);
    if (!View)
        return true;
    auto& Button = Child<TSpeedButton>(Card, View->c_str());
    if (Button.isHidden())
        return false;
    Button.click();
    const std::string Part = PartNumber(FigureKey(Figure->GetNumber()), Button.Tag);
    if (!WaitForShownFigure(Card, GetGame()->GetMasterList().FindByNumber(Part)))
        throw std::runtime_error("The card did not show " + AnsiToUtf8(Part) +
                                 " within two seconds");
    return true;
}

std::string Utf8(const QString& Text) {
    return Text.toStdString();
}

TJson TextOrNull(const QString& Text) {
    return Text.isEmpty() ? TJson(nullptr) : TJson(Utf8(Text));
}

TJson ControlJson(const TformFigureStats& Card, QWidget& Widget) {
    const QWidget* Origin = &Card;
    if (Card.pnFigureStats().isAncestorOf(&Widget))
        Origin = &Card.pnFigureStats();
    const QPoint At = Widget.mapTo(Origin, QPoint(0, 0));
    const TControl* Control = TControl::ControlOf(&Widget);
    const QColor Colour = Control ? Control->TextColor() : QColor();
    return {{"name", Utf8(Widget.objectName())},
            {"class", Widget.metaObject()->className()},
            {"x", At.x()},
            {"y", At.y()},
            {"w", Widget.width()},
            {"h", Widget.height()},
            {"visible", !Widget.isHidden()},
            {"text", Control ? Utf8(Control->Text()) : ""},
            {"picture", Control ? TextOrNull(Control->PictureName()) : TJson(nullptr)},
            {"tag", Control ? Control->Tag : 0},
            {"hint", Control ? Utf8(Control->Hint()) : ""},
            {"color", Colour.isValid() ? TJson(Utf8(Colour.name())) : TJson(nullptr)}};
}

TJson GridOf(const TStringGrid& Grid) {
    TJson Rows = TJson::array();
    for (int Row = 0; Row < Grid.rowCount(); ++Row)
        Rows.push_back({Utf8(Grid.Cell(0, Row)), Utf8(Grid.Cell(1, Row))});
    return Rows;
}

TJson RulesOf(const TformFigureStats& Card) {
    TJson Lines = TJson::array();
    for (const QString& Line : Child<TMemo>(Card, "RulesMemo").Lines())
        Lines.push_back(Utf8(Line));
    return {{"selected", TextOrNull(Child<TComboBox>(Card, "AbilityCombo").Text())},
            {"memo", Lines},
            {"picture", TextOrNull(Child<TImage>(Card, "imgRules").PictureName())}};
}

TJson DumpOf(const TformFigureStats& Card, const IFigurePtr& Figure) {
    TJson Controls = TJson::array();
    for (QWidget* Widget : Card.findChildren<QWidget*>())
        if (TControl::ControlOf(Widget))
            Controls.push_back(ControlJson(Card, *Widget));
    return {{"number", AnsiToUtf8(Figure->GetNumber())},
            {"caption", Utf8(Card.windowTitle())},
            {"width", Card.width()},
            {"height", Card.height()},
            {"controls", Controls},
            {"grid", GridOf(Child<TStringGrid>(Card, "sgStats"))},
            {"rules", RulesOf(Card)}};
}

void Dump(const TRequest& Request) {
    TformFigureStats Card;
    for (const std::string& Number : Request.Operands) {
        const IFigurePtr Figure = FindFigure(Number);
        ShowOnCard(Card, Figure, Request.View);
        std::cout << DumpOf(Card, Figure).dump() << std::endl;
    }
}

// The saver shows the card alone, without the statistics beside it.
void SavePicture(const TRequest& Request) {
    const IFigurePtr Figure = FindFigure(Request.Operands[0]);
    UsePictureScale(Request.Scale.value_or(1));
    TformFigureStats Card(nullptr, Request.TipsBeside
                                       ? TformFigureStats::TLayout::CardWithTipsBeside
                                       : TformFigureStats::TLayout::WithStatistics);
    if (!Request.Stats)
        Card.ShowCardAlone();
    Card.show();
    // Only a multi-base figure has other views than its front; a picture of the front instead of
    // the view asked for would pass for one.
    if (!ShowOnCard(Card, Figure, Request.View) && Request.View != "sbfront")
        throw std::runtime_error(AnsiToUtf8(Figure->GetNumber()) +
                                 " is no multi-base figure: it has no " + Request.ViewName +
                                 " view");
    // A picture shows the whole card: a card that would scroll (tips on) grows to its length.
    Card.ShowWholeCard();
    QApplication::processEvents();
    const QString File = QString::fromLocal8Bit(Request.Operands[1].c_str());
    // Named by its caption strip: a picture has no title bar.
    const QImage Picture = DrawCardPicture(Card, Request.Scale.value_or(1), true);
    if (!Picture.save(File, "PNG"))
        throw std::runtime_error("Cannot create file " + Request.Operands[1]);
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> Arguments(argv + 1, argv + argc);
    if (Arguments.size() == 1 && (Arguments[0] == "--help" || Arguments[0] == "-h")) {
        std::cout << Usage;
        return 0;
    }
    const std::optional<TRequest> Request = ReadRequest(Arguments);
    if (!Request) {
        std::cerr << Usage;
        return 1;
    }
    // The card reads its tips switch from the program's arguments, as the saver's cards do.
    std::vector<char*> QtArguments{argv[0]};
    char ShowTips[] = "/SHOWTIPS";
    if (Request->ShowTips)
        QtArguments.push_back(ShowTips);
    int QtCount = static_cast<int>(QtArguments.size());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A tool prints only its own messages: none of the framework's notes on its setting up
    // (a missing XDG_RUNTIME_DIR, say), which the offscreen platform needs nothing of.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication App(QtCount, QtArguments.data());
    UseEmbeddedMasterData();
    try {
        if (Request->Command == "png")
            SavePicture(*Request);
        else
            Dump(*Request);
        return 0;
    } catch (const std::exception& Error) {
        std::cerr << AnsiToUtf8(Error.what()) << '\n';
    }
    return 1;
}
