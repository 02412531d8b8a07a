#pragma once
// The started designer (StartedProgramTest) with what these tests add: a
// label of the test's own opened from a file with 文件 → 打开, the window
// made another size, and the modal windows the program opens answered from
// the event loop they run.
#include <QSize>
#include <QString>
#include <functional>
#include <string>

class QAbstractButton;

#include "document/label_document.h"
#include "support/started_program.h"

namespace qb::apptest {

// Runs `act` on the next modal window that opens (within half a minute),
// from the event loop that window runs.
void whenModalWindowOpens(std::function<void(QWidget*)> act);
// The shown, enabled button of `window` captioned `caption`, its mnemonic
// left out ("确定(&O)" is 确定); nullptr when there is none.
QAbstractButton* buttonCaptioned(QWidget* window, const QString& caption);
// Clicks the button captioned `caption` of the next modal window.
void answerNextModalWindow(const QString& caption);

// Saves `label` in the program folder and opens it with 文件 → 打开, as a
// user opens a label file another version or program wrote.
void openLabelFile(StartedProgram& program, document::LabelDocument label,
                   const char* fileName = "label.qbx");

class StartedDesignerTest : public StartedProgramTest {
 protected:
  void TearDown() override;
  // Saves `label` in the program folder and opens it with 文件 → 打开.
  void openLabel(document::LabelDocument label, const char* fileName = "label.qbx");
  // The main window at this size, laid out as the program lays it out.
  void resizeWindow(QSize size);
};

}  // namespace qb::apptest
