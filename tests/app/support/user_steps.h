#pragma once
// What a user does in the started designer, step by step with mouse and
// keyboard: typing into a box, picking an item of a list, the menu entries,
// the new-label window, the file dialogs' answers, printing to the built-in
// PDF printer from the 打印 menu, and reading the printed pages back.
#include <QComboBox>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "document/label_object.h"
#include "platform/ui/control_names.h"
#include "support/decode.h"
#include "support/started_program.h"

namespace qb::apptest {

// Clicks into a line edit or text box of `root`, selects what it holds and
// types `text` key by key.
void typeKeysInto(QWidget& root, platform::ControlName name, const QString& text);
// Types into the widget that has the keyboard: key by key, and Chinese as
// an input method commits it.
void typeText(QWidget* widget, const QString& text);
// Opens the list of `combo` and clicks the item that reads `text`; a
// failure of the test when there is none.
void pickItem(QComboBox* combo, const QString& text);
void pickItem(QWidget& root, platform::ControlName comboName, const QString& text);
// Clicks a button, check box or radio button of `root` by its name (as
// clickInWindow does) and lets the program answer the click.
void clickNamed(QWidget& root, platform::ControlName name);

// The answer to 新建标签 for a label of `width` x `height` mm on the window's
// default paper (A4), its columns and rows computed by the window.
std::function<void(QWidget&)> labelOfSize(const char* width, const char* height);

// Every message the run has shown, one a line (UTF-8).
std::string messagesOf(platform::ScriptedDialogs& dialogs);

// A menu entry of the main window, by its caption as the menu shows it.
void runMenu(app::MainWindow& window, const char* caption);
// 标签 → 新建 with the new-label window answered by `answer`.
void newLabelFromMenu(app::MainWindow& window, std::function<void(QWidget&)> answer);

// The wizard of the right panel's 数据库 page (新建数据源按钮) making a
// text-file source of `csv`, cut at commas; the object listed as `objectName`
// (UTF-8) is bound to the file's field `field` (from 1), none when empty.
// `shots` names the windows' screenshots ("<shots>_text_source_window",
// "<shots>_wizard_binding"), none when empty.
void makeCsvSourceInTheWizard(app::MainWindow& window, const std::filesystem::path& csv,
                              const QString& objectName = {}, int field = 0, const std::string& shots = {});

// 打印 → 打印 with its page-range window confirmed; the PDF files the
// built-in printer wrote for it (in ~/Quilbar/PDF of the program's home).
std::vector<std::filesystem::path> printFromMenu(StartedProgram& program);

// 打印到图片 (its window confirmed) as 24-bit BMP files at 300 dpi in the
// folder `images` of the program's home, emptied first: the first page's
// image, null when none was written.
QImage firstPagePrintedToImages(StartedProgram& program);

// A printed page read back, and what it shows of a label slot.
struct PrintedPage {
  QImage page;       // at kPrintedDpi; null when pdftoppm is missing
  std::string text;  // pdftotext's text of the whole file (UTF-8)
};
inline constexpr int kPrintedDpi = 300;
PrintedPage readPrintedPage(const std::filesystem::path& pdf, int page = 1);
// The object in the label slot (row, column) with a margin of `margin`
// (0.01 mm) on every side.
QImage printedObject(const PrintedPage& printed, int row, int column, const document::LabelObject& object,
                     float margin = 500);
// The dark pixels (below mid grey) of a picture.
int darkPixels(const QImage& image);
// The smallest rectangle that holds every dark pixel of a picture; with
// `greyOnly` the dark grey ones alone (bars, not the red frame the canvas
// draws around a bound object).
QRect inkExtent(const QImage& image, bool greyOnly = false);
// The code zxing-cpp reads in a picture, with the reader of `format` only.
test::Decoded decodeAs(const QImage& image, const std::string& format);
// zxing-cpp's name of what reads the code of a linear symbology or a
// two-dimensional code (an object of `objectType` 8 or 14); empty when no
// reader of it exists.
std::string readerFormat(int objectType, int symbology);

}  // namespace qb::apptest
