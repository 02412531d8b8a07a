#pragma once
// The help window: the HTML topics shipped in the program folder's "help"
// folder, shown in a browser of the program's own, so that help needs no
// desktop browser. Links between topics work; addresses outside the help
// go to the desktop.
#include <QDialog>
#include <span>
#include <string_view>

class QTextBrowser;

namespace qb::app {

class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows a topic ("/jqcz/6.htm"; "" for the contents). A topic that is not
  // shipped shows a page that says so. False for a missing topic.
  bool showTopic(std::string_view topic);
  QTextBrowser* browser() const { return browser_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Stands on the modal window that is open, else on the main window.
  void followModalWindow();

  QTextBrowser* browser_ = nullptr;
};

// The one help window, made on first use beside the main window.
HelpWindow& helpWindow();
// Closes and deletes it (at shut-down, and between tests).
void closeHelpWindow();

// Every topic a 帮助 button of the program names.
std::span<const char* const> helpTopics();

}  // namespace qb::app
