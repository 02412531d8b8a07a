#pragma once
// The barcode windows as the user reaches them: the designer started on a
// new label, a barcode drawn with the mouse and its symbology picked from
// the page's list, a button clicked and the modal window that comes up
// answered from the event loop; the label printed to the built-in PDF
// printer and read back.
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QString>
#include <functional>

#include "barcode/symbology.h"
#include "platform/ui/named_controls.h"
#include "support/started_program.h"

namespace qb::barcodeuitest {

class BarcodeWindowProgramTest : public apptest::StartedProgramTest {
 protected:
  void TearDown() override;

  // The designer started again on a new label, with a history of its own.
  void restart();
  void restart(const apptest::ProgramStart& start);
  template <typename T>
  T* control(qb::platform::ControlName name) {
    T* w = window().control<T>(name);
    EXPECT_NE(w, nullptr) << name.utf8();
    return w;
  }
  // A linear barcode drawn with the barcode tool, current, and its symbology
  // picked from 条码类型组合框 with the mouse; its object index.
  int drawLinearBarcode(barcode::Symbology code);
  // A two-dimensional code drawn with its tool; its object index.
  int drawCode2D();
  // Opens the combo's list of symbologies and clicks the item holding `code`.
  void pick(platform::ControlName combo, barcode::Symbology code);

 public:
  // What a test does inside a window (public for tables of such steps).
  // Replaces a line edit's text from the keyboard.
  static void retype(QLineEdit* box, const QString& text);
  // Opens the list and clicks item `index`.
  static void pickItem(QComboBox* combo, int index);
  // The first item whose text starts with `start` followed by a blank (or
  // is `start`); -1 when none.
  static int itemStarting(const QComboBox* combo, const QString& start);

 protected:
  // Types into a line edit of the panel and presses Enter.
  void typeInto(platform::ControlName box, const QString& text);
  void click(platform::ControlName button);
  // Ticks one of the page's check boxes with the mouse when it is not ticked.
  void tick(platform::ControlName box);

  // Runs `open`, and `answer` on the modal window titled `title` once it
  // shows. A window the answer leaves open is closed with a failure; false
  // when no such window came up.
  bool answerWindow(const char* title, const std::function<void()>& open,
                    const std::function<void(QDialog&)>& answer);
  // The same, the window opened by a click on a panel button.
  bool answerButton(platform::ControlName button, const char* title,
                    const std::function<void(QDialog&)>& answer);

 public:
  template <typename T>
  static T* in(QDialog& window, platform::ControlName name) {
    T* w = platform::findControl<T>(window, name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // The window's own button clicked with the mouse.
  static void clickIn(QDialog& window, platform::ControlName name);
  // The window's screenshot for a person to look at (QB_SCREENSHOTS).
  static void shoot(QDialog& window, const char* name);

 protected:
  // Prints the label with the toolbar's print button on the built-in PDF
  // printer and gives the first page at `dpi`; null when the page cannot
  // be read back.
  QImage printFirstPage(int dpi = 300);
  // The printed object with `margin` (0.01 mm) around it; `reach` (0.01 mm
  // from its left edge) takes in more on the right.
  QImage printedObject(const QImage& page, int index, int margin = 500, int dpi = 300, double reach = 0);
};

}  // namespace qb::barcodeuitest
