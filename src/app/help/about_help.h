#pragma once
// The help pages, the about window and the calculator. Help topics are local
// HTML pages under the program folder's "help" folder, shown in the
// program's own help window.
#include <QDialog>
#include <string_view>

namespace qb::app {

// The path of a help topic ("/jqcz/6.htm"); the contents page for "".
QString helpTopicPath(std::string_view topic);
void openHelp();                             // 帮助教程, toolbar code 30
void openHelpTopic(std::string_view topic);  // 帮助 buttons of other windows
// The calculator: the desktop's own, else the first of the usual ones
// installed, started detached; without one the user is told so.
bool calculatorAvailable();
void runCalculator();

class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);
};

void openAboutWindow();

}  // namespace qb::app
