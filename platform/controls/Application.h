#pragma once

#include <QApplication>

#include <exception>
#include <functional>
#include <string>

class QWidget;

// The application object: the event loop with its end request, the main window that may be
// marked never to be shown, and the handler that shows an error nobody caught and goes on.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The name the desktop shows for the process, and the caption of its error boxes.
    void SetTitle(const QString& Title);
    // Keeps every window of the process out of the taskbar and the pager from now on.
    void HideFromTaskbar();

    bool ShowMainForm = true;
    // Asks the event loop to end as soon as it runs; a modal dialog then closes as if cancelled.
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Ends the event loop at once, with every loop running inside it, and sends every message
    // from now on to standard error: for a termination request, which no box may hold up.
    void EndNow();
    // From now on SIGTERM, SIGINT and SIGHUP end the program through EndNow.
    void EndOnTerminationSignals();

    // Shows MainForm (unless marked never to be shown) and runs the event loop until it closes
    // or the end request comes.
    void Run(QWidget& MainForm);

    // Shows Error in a box and waits for it; an error that comes while a box shows is written
    // to standard error instead, so that boxes never stack.
    void ShowException(const std::exception& Error);

    bool notify(QObject* Receiver, QEvent* Event) override;

private:
    bool FTerminated = false;
    bool FHideFromTaskbar = false;
    bool FShowingException = false;
};

// The process's one application object, while it exists.
extern TApplication* Application;

// Runs Action. An error it raises is not passed on but shown as the event loop shows an error
// nobody caught, once the current event has been handled: for work that has to go on after a
// failure (a window half-way through its creation, a card filled at idle time), and so that no
// caller beneath it finds a box's event loop running inside its call. Without the application
// object (a tool on the command line) the message goes to standard error.
void ReportErrorsOf(const std::function<void()>& Action);
// Reports Message (a Windows-1252 text) as ReportErrorsOf reports an error.
void ReportError(const std::string& Message);
