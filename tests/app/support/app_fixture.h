#pragma once
// Shared set-up of the frame's tests: one offscreen application, an empty
// program folder, and scripted dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/scripted_dialogs.h"

class QImage;

namespace qb::apptest {

// The one QApplication of the test program.
void ensureApplication();
// The program folder ($QUILBAR_HOME), created and emptied.
std::filesystem::path freshProgramFolder();
std::string readFile(const std::filesystem::path& path);

// A frame as it is before the main window's creation: the application, an
// empty program folder, the frame's commands, a fresh document, editor
// settings and start-up state, and no main window.
void resetFrame();

// Saves what the window looks like, or an image, as <name>.png when
// QB_SCREENSHOTS names a folder.
void screenshot(QWidget& window, const std::string& name);
void saveScreenshot(const QImage& image, const std::string& name);

// The control names of the operable controls below `root` (buttons, edit
// boxes, combos, lists, trees, text boxes) that a screen reader would find
// without a name, or with one that says nothing to a user: the control's
// own internal name, or a single sign or a letter beside a box ("(", ">",
// "条"; a button's own one-letter caption such as "无" is a word); Qt's
// own inner parts (no control name) left out.
std::vector<std::string> controlsWithoutAccessibleName(QWidget& root);
// The labels and buttons shown below `root` whose text is wider than the
// control shows it: the end of their caption is cut off.
std::vector<std::string> textCutByItsControl(QWidget& root);

// The tests' label: 100 x 60 mm on white, at zoom 1, with no objects.
document::LabelDocument whiteLabel();

// An object of the canvas tests' labels, named in UTF-8 (stored as GBK):
// drawn with a 0.3 mm solid pen (black box, maroon circle, navy line) and no
// fill, so its outline is what the canvas shows.
document::LayerEntry outlinedObject(document::ObjectType type, document::DocPoint a, document::DocPoint b,
                                    const char* name, int locked = 0);

// The window's control of that name; a failure when there is none.
template <typename W>
W* namedChild(QWidget& window, platform::ControlName name) {
  W* widget = platform::findControl<W>(window, name);
  EXPECT_NE(widget, nullptr) << name.utf8();
  return widget;
}

// A step button named after its box: `suffix` is "_上" or "_下" beside a
// panel box, "_增加" or "_减少" beside a print window's; a failure when
// there is none.
template <typename W = QAbstractButton>
W* stepButton(QWidget& window, platform::ControlName box, const char* suffix) {
  W* button = window.findChild<W*>(box.text() + QString::fromUtf8(suffix));
  EXPECT_NE(button, nullptr) << box << suffix;
  return button;
}

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override { resetFrame(); }
  void TearDown() override;
};

}  // namespace qb::apptest
