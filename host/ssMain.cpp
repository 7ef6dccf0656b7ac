#include "host/ssMain.h"

#include "host/ScreenStage.h"
#include "platform/controls/MessageHook.h"
#include "platform/system/Mouse.h"
#include "platform/system/SaverRunning.h"
#include "platform/x11/WindowManager.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

namespace {

// A Wayland client cannot place windows of its own: the cards go inside the saver window there.
bool CardsInsideSaver() {
    return QGuiApplication::platformName() == "wayland";
}

// Alt and the keys pressed with it are the system's keys: they leave the saver running.
bool IsSystemKey(const QKeyEvent& Key) {
    return Key.key() == Qt::Key_Alt || Key.modifiers().testFlag(Qt::AltModifier);
}

} // namespace

TScrnFrm::TScrnFrm(ISaverDeck* Deck, const TDriftPace& Pace, TMonitors Monitors)
    : TCardDriftWindow(Deck, Pace) {
    SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, 1);
    // Only the compositor places a window, as it shows it; the full-screen window has every
    // pointer event without a capture, which only popups may take there.
    if (CardsInsideSaver())
        setWindowState(Qt::WindowFullScreen);
    else
        SetCapture(*this);
    ShowCursor(false);
    if (!CardsInsideSaver())
        FollowMonitors(Monitors);
}

TScrnFrm::~TScrnFrm() {
    // Hidden first, so that what showing took comes back before what creation took.
    hide();
    SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, 0);
    if (!CardsInsideSaver())
        ReleaseCapture();
    ShowCursor(true);
}

bool TScrnFrm::event(QEvent* Event) {
    if (Event->type() == QEvent::WindowActivate)
        FormActivate();
    return TCardDriftWindow::event(Event);
}

void TScrnFrm::showEvent(QShowEvent* Event) {
    if (!Event->spontaneous()) {
        FPointer = CardsInsideSaver() ? TPointerThreshold() : TPointerThreshold(GetCursorPos());
        FHook = std::make_unique<TMessageHook>([this](QEvent* Event) { AppMessage(Event); });
        ShowCursor(false);
        // Before the window is mapped, so that the screen goes black at once rather than once
        // the window is activated, which comes after the first card.
        CoverEveryMonitor();
    }
    TCardDriftWindow::showEvent(Event);
    // The desktop makes a starting saver the foreground window; without a window manager
    // nobody would, and the saver would get no keys.
    if (!Event->spontaneous())
        activateWindow();
}

void TScrnFrm::hideEvent(QHideEvent* Event) {
    if (!Event->spontaneous()) {
        FHook.reset();
        ShowCursor(true);
    }
    TCardDriftWindow::hideEvent(Event);
}

QRect TScrnFrm::CardArea() const {
    const QRect Primary = QGuiApplication::primaryScreen()->geometry();
    return CardsInsideSaver() ? QRect(QPoint(0, 0), Primary.size()) : Primary;
}

// A monitor that comes or goes changes the desktop that the black window covers, and with a card
// on every monitor, the cards.
void TScrnFrm::FollowMonitors(TMonitors Monitors) {
    connect(qApp, &QGuiApplication::screenAdded, this, &TScrnFrm::CoverEveryMonitor);
    connect(qApp, &QGuiApplication::screenRemoved, this, &TScrnFrm::CoverEveryMonitor);
    if (Monitors == TMonitors::Primary)
        return;
    for (QScreen* Screen : QGuiApplication::screens())
        AddScreen(Screen);
    connect(qApp, &QGuiApplication::screenAdded, this, &TScrnFrm::AddScreen);
    connect(qApp, &QGuiApplication::screenRemoved, this, &TScrnFrm::RemoveScreen);
}

// The primary monitor's card, or one on each monitor.
std::vector<TCardStage*> TScrnFrm::CardStages() {
    if (FScreens.empty())
        return TCardDriftWindow::CardStages();
    std::vector<TCardStage*> Stages;
    for (const std::unique_ptr<TScreenStage>& Stage : FScreens)
        Stages.push_back(Stage.get());
    return Stages;
}

void TScrnFrm::AddScreen(QScreen* Screen) {
    TScreenStage* Stage = FScreens.emplace_back(std::make_unique<TScreenStage>(*Screen)).get();
    connect(Screen, &QScreen::geometryChanged, this, [this, Stage] {
        CoverEveryMonitor();
        FollowCardArea(*Stage);
    });
    FollowStages();
}

void TScrnFrm::RemoveScreen(QScreen* Screen) {
    const auto Found = std::find_if(FScreens.begin(), FScreens.end(), [Screen](const auto& Stage) {
        return &Stage->Screen() == Screen;
    });
    if (Found == FScreens.end())
        return;
    disconnect(Screen, nullptr, this, nullptr);
    const std::unique_ptr<TScreenStage> Gone = std::move(*Found);
    FScreens.erase(Found);
    FollowStages();
}

// On top of the saver with a bare caption bar, or inside it.
void TScrnFrm::PlaceCardWindow(QWidget& Window) {
    if (CardsInsideSaver()) {
        Window.setParent(this, Qt::Widget);
        return;
    }
    Window.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

// Without a window manager nobody draws the caption bar asked for above.
bool TScrnFrm::CardsWithoutTitleBar() const {
    return CardsInsideSaver() || !WindowManagerRuns();
}

void TScrnFrm::FormActivate() {
    CoverEveryMonitor();
}

// Full screen rather than maximized: a window manager keeps its panels beside a maximized
// window. The geometry covers every monitor also where no window manager acts on the state.
void TScrnFrm::CoverEveryMonitor() {
    if (!isVisible())
        return;
    setGeometry(QGuiApplication::primaryScreen()->virtualGeometry());
    setWindowState(windowState() | Qt::WindowFullScreen);
}

void TScrnFrm::AppMessage(QEvent* Event) {
    switch (Event->type()) {
    case QEvent::MouseMove:
        PointerAt(static_cast<QMouseEvent*>(Event)->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonPress:
        // A Wayland desktop's own savers end on a click too.
        if (CardsInsideSaver())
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

void TScrnFrm::PointerAt(QPoint Position) {
    if (FPointer.MovedBeyond(Position))
        RequestClose();
}

void TScrnFrm::RequestClose() {
    // Closing removes the hook, which may not go while it is handling an event.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}
