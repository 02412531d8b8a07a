#pragma once
// The started designer's modal windows and its printout as a user meets
// them: a window opened by a click and answered from the event loop, a
// box retyped from the keyboard, a button of the window clicked with the
// mouse, and the label printed with the toolbar's print button to the
// built-in PDF printer and read back as a picture.
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QString>
#include <functional>

class QAbstractButton;

#include "platform/ui/control_names.h"
#include "support/started_program.h"

namespace qb::apptest {

// Runs `open`, and `answer` on the modal window titled `title` once it
// shows. A window the answer leaves open is closed with a failure; false
// when no such window came up.
bool answerModalWindow(const char* title, const std::function<void()>& open,
                       const std::function<void(QDialog&)>& answer);
// Whether `open`, or an event it left queued, showed the modal window
// titled `title` (closed with a failure if so): for a command that refuses
// at once, without waiting for a window that does not come.
bool modalWindowShownBy(const char* title, const std::function<void()>& open);
// Replaces a line edit's text from the keyboard (the box takes the focus).
void retypeBox(QLineEdit* box, const QString& text);
// The window's own button clicked with the mouse: a check box or radio
// button on its mark.
void clickInWindow(QWidget& window, platform::ControlName name);
// The same click on a button found by other means (a step button named after its box).
void clickButton(QAbstractButton* button);
// The label printed with 工具条_打印 on the built-in PDF printer; its first
// page at `dpi`, null when no single new PDF can be read back.
QImage printFirstPdfPage(StartedProgram& program, int dpi = 300);

}  // namespace qb::apptest
