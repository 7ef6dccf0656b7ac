#pragma once

#include <string>

// The message boxes of the system, in the shape its callers know: flags choose the buttons and
// the icon, the result names the button that closed the box.
enum TMessageBoxFlags : unsigned {
    MB_OK = 0x00,
    MB_YESNO = 0x04,
    MB_ICONERROR = 0x10,
    MB_ICONINFORMATION = 0x40,
};

enum TMessageBoxResult : int { IDOK = 1, IDYES = 6, IDNO = 7 };

// Shows a modal box with Text and Caption (Windows-1252 texts) and waits for an answer.
// Owner is the X11 window the box belongs to, or 0. Once boxes go to standard error, the text is
// written there as "Caption: Text" and the box counts as answered with OK, or No for a question.
int MessageBoxA(unsigned long Owner, const std::string& Text, const std::string& Caption,
                unsigned Flags);

// Writes "Caption: Text" (Windows-1252 texts) to standard error, a line of the text a line there.
void WriteMessageToStandardError(const std::string& Caption, const std::string& Text);

// From now on no box appears: where no window of the program's own may show (drawing inside
// XScreenSaver's window, over its lock screen), and the daemon keeps what a hack writes to
// standard error.
void SendMessageBoxesToStandardError();
