#include "host/ssMain.h"

#include "data/Random.h"
#include "host/ProductInfo.h"
#include "host/SaverMotion.h"
#include "host/ScreenSaverUtils.h"
#include "host/SingleInstance.h"
#include "platform/controls/Application.h"
#include "platform/controls/MessageHook.h"
#include "platform/system/Clock.h"
#include "platform/system/Mouse.h"
#include "platform/system/SaverRunning.h"
#include "platform/system/TerminationSignals.h"
#include "platform/x11/ForeignWindow.h"
#include "platform/x11/ForeignWindowWatch.h"
#include "platform/x11/MoveWindow.h"
#include "platform/x11/SetParent.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace {

constexpr int MoveInterval = 25;
constexpr int PageInterval = 10000;
// The window's size as designed; the first card is placed by it.
constexpr QSize DesignSize(579, 716);
// A movement of up to this many pixels on each axis is a shaking desk, not a user.
constexpr int MoveThreshold = 10;
// How often the preview looks again whether its window has been shown.
constexpr uint32_t PreviewPollInterval = 10;
constexpr uint32_t PreviewHoldTime = 100;

const std::array<std::string, 4> PreviewLines = {ProductName, "It's free!", "For updates visit",
                                                 ProductWebAddress};

// Moves a card's window to TopLeft, keeping its size.
void MoveCard(QWidget& Card, QPoint TopLeft) {
    const QSize Size = BoundsRect(Card).size();
    MoveWindow(Card, TopLeft.x(), TopLeft.y(), Size.width(), Size.height());
}

// The place nearest to TopLeft where a card of Size lies inside Area; one larger than the area
// keeps to its top and left edges.
QPoint KeptInside(QPoint TopLeft, QSize Size, const QRect& Area) {
    return {
        std::max(Area.left(), std::min(TopLeft.x(), Area.left() + Area.width() - Size.width())),
        std::max(Area.top(), std::min(TopLeft.y(), Area.top() + Area.height() - Size.height()))};
}

// Alt and the keys pressed with it are the system's keys: they leave the saver running.
bool IsSystemKey(const QKeyEvent& Key) {
    return Key.key() == Qt::Key_Alt || Key.modifiers().testFlag(Qt::AltModifier);
}

} // namespace

TScrnFrm::TScrnFrm(ISaverDeck* Deck) : FDeck(Deck) {
    setObjectName("ScrnFrm");
    setWindowTitle("ScrnFrm");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setPalette(QPalette(Qt::black));
    setAutoFillBackground(true);
    resize(DesignSize);

    tmrMove.setObjectName("tmrMove");
    connect(&tmrMove, &QTimer::timeout, this, &TScrnFrm::tmrMoveTimer);
    tmrPage.setObjectName("tmrPage");
    tmrPage.setInterval(PageInterval);
    connect(&tmrPage, &QTimer::timeout, this, &TScrnFrm::tmrPageTimer);

    FormCreate();
}

TScrnFrm::~TScrnFrm() {
    // A window destroyed while shown is hidden first, so it gives back what showing took.
    hide();
    FormDestroy();
}

void TScrnFrm::FormCreate() {
    if (SaverMode == smHack) {
        StartHack();
        return;
    }
    if (SaverMode != smSaver) {
        StartPreview();
        return;
    }
    SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, 1);
    SetCapture(*this);
    ShowCursor(false);
    EndOnTerminationSignals();
}

void TScrnFrm::FormShow() {
    if (OwnsTheScreen()) {
        FStartPos = GetCursorPos();
        FHook = std::make_unique<TMessageHook>([this](QEvent* Event) { AppMessage(Event); });
        ShowCursor(false);
    }
    FDeltaX = StartSpeed();
    FDeltaY = StartSpeed();
    ShowFirstCard();
    tmrMove.setInterval(MoveInterval);
    tmrMove.start();
    tmrPage.start();
    // Once the loop has turned, so that the first card goes on screen before the second is made.
    QTimer::singleShot(0, this, &TScrnFrm::PrepareNextCard);
}

void TScrnFrm::FormActivate() {
    if (!OwnsTheScreen())
        return;
    // Full screen rather than maximized: a window manager keeps its panels beside a maximized
    // window. The geometry covers every monitor also where no window manager acts on the state.
    setGeometry(QGuiApplication::primaryScreen()->virtualGeometry());
    setWindowState(windowState() | Qt::WindowFullScreen);
}

void TScrnFrm::FormHide() {
    FHook.reset();
    tmrMove.stop();
    tmrPage.stop();
    if (OwnsTheScreen())
        ShowCursor(true);
    FCurrentCard.reset();
    FNextCard.reset();
}

void TScrnFrm::FormDestroy() {
    if (SaverMode != smSaver)
        return;
    SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, 0);
    ReleaseCapture();
    ShowCursor(true);
}

void TScrnFrm::tmrMoveTimer() {
    if (!FCurrentCard)
        return;
    QWidget& Card = FCurrentCard->Window();
    const QRect Moved = BoundsRect(Card).translated(FDeltaX, FDeltaY);
    MoveCard(Card, Moved.topLeft());
    const QRect Area = CardArea();
    const QRect InArea = Moved.translated(-Area.topLeft());
    FDeltaX = BounceSpeed(InArea.left(), InArea.left() + InArea.width(), Area.width(), FDeltaX);
    FDeltaY = BounceSpeed(InArea.top(), InArea.top() + InArea.height(), Area.height(), FDeltaY);
}

void TScrnFrm::tmrPageTimer() {
    // Without a prepared card, which could not be made, the saver goes on with the one it shows.
    if (!FCurrentCard || !FNextCard)
        return;
    tmrPage.stop();
    QWidget& Current = FCurrentCard->Window();
    QWidget& Next = FNextCard->Window();
    // A taller or wider card would stand beyond an edge for many ticks.
    MoveCard(Next, KeptInside(BoundsRect(Current).topLeft() + QPoint(FDeltaX, FDeltaY),
                              BoundsRect(Next).size(), CardArea()));
    Next.show();
    Next.raise();
    Current.hide();
    std::swap(FCurrentCard, FNextCard);
    FNextCard->QueueFigure(PickFigure());
    tmrPage.start();
}

bool TScrnFrm::event(QEvent* Event) {
    if (Event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(Event);
}

void TScrnFrm::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    if (Event->spontaneous())
        return;
    FormShow();
    // The desktop makes a starting saver the foreground window; without a window manager
    // nobody would, and the saver would get no keys.
    if (OwnsTheScreen())
        activateWindow();
}

void TScrnFrm::closeEvent(QCloseEvent* Event) {
    QWidget::closeEvent(Event);
    // Closing the last top-level window ends the event loop; inside the daemon's window this
    // one is none.
    if (SaverMode == smHack)
        Application->Terminate();
}

void TScrnFrm::hideEvent(QHideEvent* Event) {
    QWidget::hideEvent(Event);
    if (!Event->spontaneous())
        FormHide();
}

bool TScrnFrm::OwnsTheScreen() const {
    return SaverMode == smSaver;
}

// A termination request ends the saver the way input does, so whatever it took comes back; it
// also ends the program where an error box would keep it waiting.
void TScrnFrm::EndOnTerminationSignals() {
    connect(new TTerminationSignals(this), &TTerminationSignals::Received, this, [this] {
        close();
        QCoreApplication::quit(); // every loop, a box's too
    });
}

// The daemon blanks, locks and reads input; the hack only draws into its window, as long as that
// window lives.
void TScrnFrm::StartHack() {
    if (ParentHandle == 0 || !IsWindow(ParentHandle)) {
        Application->Terminate();
        return;
    }
    SetParent(*this, ParentHandle);
    const TRect Rect = GetWindowRect(ParentHandle);
    setGeometry(0, 0, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top);
    auto* Watch = new TForeignWindowWatch(ParentHandle, this);
    connect(Watch, &TForeignWindowWatch::Resized, this, &TScrnFrm::FollowWindowSize);
    connect(Watch, &TForeignWindowWatch::Destroyed, this, &QWidget::close);
    EndOnTerminationSignals();
}

void TScrnFrm::FollowWindowSize(QSize Size) {
    resize(Size);
    if (!FCurrentCard)
        return;
    QWidget& Card = FCurrentCard->Window();
    const QRect Bounds = BoundsRect(Card);
    MoveCard(Card, KeptInside(Bounds.topLeft(), Bounds.size(), CardArea()));
}

void TScrnFrm::StartPreview() {
    if (ParentHandle == 0 || !IsWindow(ParentHandle)) {
        Application->Terminate();
        return;
    }
    Application->ShowMainForm = false;
    while (!IsWindowVisible(ParentHandle)) {
        if (!IsWindow(ParentHandle)) {
            Application->Terminate();
            return;
        }
        QCoreApplication::processEvents();
        Sleep(PreviewPollInterval);
    }
    DrawPreview();
}

void TScrnFrm::DrawPreview() {
    // A saver or another preview that the display settings start next must not be refused.
    ReleaseInstanceLock();
    HDC Context = GetDC(ParentHandle);
    const TRect Rect = GetWindowRect(ParentHandle);
    if (Context && IsWindowVisible(ParentHandle)) {
        const int Step = (Rect.Bottom - Rect.Top) / 5;
        SetTextColor(Context, clWhite);
        SetBkColor(Context, clBlack);
        for (size_t K = 1; K <= PreviewLines.size(); ++K) {
            const std::string& Line = PreviewLines[K - 1];
            const int X = (Rect.Right - Rect.Left) / 2 - TextWidth(Context, Line) / 2;
            TextOutA(Context, X, Step * static_cast<int>(K), Line);
        }
        Sleep(PreviewHoldTime);
    }
    ReleaseDC(ParentHandle, Context);
    Application->Terminate();
}

void TScrnFrm::AppMessage(QEvent* Event) {
    switch (Event->type()) {
    case QEvent::MouseMove:
        if (MovedBeyondThreshold(static_cast<QMouseEvent*>(Event)->globalPosition().toPoint()))
            RequestClose();
        break;
    case QEvent::KeyPress:
        if (!IsSystemKey(*static_cast<QKeyEvent*>(Event)))
            RequestClose();
        break;
    case QEvent::ApplicationDeactivate:
        // Only another program taking over counts: our own card windows never take the focus.
        RequestClose();
        break;
    default:
        break;
    }
}

bool TScrnFrm::MovedBeyondThreshold(QPoint Position) const {
    return std::abs(Position.x() - FStartPos.x()) > MoveThreshold ||
           std::abs(Position.y() - FStartPos.y()) > MoveThreshold;
}

void TScrnFrm::RequestClose() {
    // Closing removes the hook, which may not go while it is handling an event.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// A deck of variants alone has no figure to pick: the saver then stays black.
bool TScrnFrm::DeckHasFigureToShow() const {
    for (int Index = 0; Index < FDeck->FigureCount(); ++Index)
        if (!FDeck->IsVariant(Index))
            return true;
    return false;
}

// Only called when the deck has a figure to show.
int TScrnFrm::PickFigure() const {
    int Index = 0;
    do
        Index = RandomBetween(0, FDeck->FigureCount());
    while (FDeck->IsVariant(Index));
    return Index;
}

QRect TScrnFrm::CardArea() const {
    return OwnsTheScreen() ? QGuiApplication::primaryScreen()->geometry() : rect();
}

void TScrnFrm::PlaceCardWindow(QWidget& Window) {
    if (OwnsTheScreen()) {
        // On top of the saver with a bare caption bar.
        Window.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                              Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    } else {
        // Inside the saver window: a window of ours beside the daemon's would be a hole in its
        // lock screen. Still a window of its own, so that a move repaints nothing.
        Window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        SetParent(Window, winId());
    }
    // A card showing up must not look like another program taking over.
    Window.setAttribute(Qt::WA_ShowWithoutActivating);
}

TSaverCardRef TScrnFrm::CreateCard() {
    TSaverCardRef Card = FDeck->NewCard();
    QWidget& Window = Card->Window();
    PlaceCardWindow(Window);
    Card->HideStatsPanel();
    return Card;
}

void TScrnFrm::ShowFirstCard() {
    if (!FDeck || !DeckHasFigureToShow())
        return;
    FCurrentCard = CreateCard();
    FCurrentCard->ShowFigure(PickFigure(), false);
    QWidget& Card = FCurrentCard->Window();
    // By the saver window's design size, not the card's; a smaller area still holds the card.
    const QRect Area = CardArea();
    const QPoint Start =
        Area.topLeft() + QPoint(RandomBetween(0, Area.width() - DesignSize.width()),
                                RandomBetween(0, Area.height() - DesignSize.height()));
    MoveCard(Card, KeptInside(Start, BoundsRect(Card).size(), Area));
    Card.show();
    Card.raise();
}

void TScrnFrm::PrepareNextCard() {
    if (!FCurrentCard)
        return;
    ReportErrorsOf([this] { FNextCard = CreateCard(); });
    if (!FNextCard)
        return;
    FNextCard->QueueFigure(PickFigure());
    QWidget& Next = FNextCard->Window();
    QWidget& Current = FCurrentCard->Window();
    const int Width = std::max(Next.width(), Current.width());
    Next.resize(Width, Next.height());
    Current.resize(Width, Current.height());
}
