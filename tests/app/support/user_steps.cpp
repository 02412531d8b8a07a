#include "support/user_steps.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <set>

#include "app/data_sources/data_source_wizard_names.h"
#include "app/data_sources/import_settings_pickers_names.h"
#include "app/data_sources/source_window_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/main_window_names.h"
#include "app/print_windows/images_window_names.h"
#include "app/shell/main_window.h"
#include "editor/panel/main_window_names.h"
#include "newlabel/new_label_window_names.h"
#include "platform/ui/named_controls.h"
#include "print/layout/page_layout.h"
#include "print/run/print_command.h"
#include "print/run/print_run.h"
#include "support/app_fixture.h"
#include "support/pdf_pages.h"
#include "support/program_windows.h"
#include "support/source_window_script.h"

namespace qb::apptest {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

std::set<std::filesystem::path> pdfFiles() {
  std::set<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(print::pdfFolder(), error))
    if (entry.path().extension() == ".pdf") files.insert(entry.path());
  return files;
}

}  // namespace

void typeKeysInto(QWidget& root, platform::ControlName name, const QString& text) {
  QWidget* box = platform::findControl<QWidget>(root, name);
  ASSERT_NE(box, nullptr) << name.utf8();
  ASSERT_TRUE(qobject_cast<QLineEdit*>(box) || qobject_cast<QTextEdit*>(box)) << name.utf8();
  QWidget* input = box;
  if (auto* edit = qobject_cast<QTextEdit*>(box)) input = edit->viewport();
  QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(4, 4));
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  typeText(box, text);
}

void typeText(QWidget* widget, const QString& text) {
  // Letters and digits key by key; other characters (Chinese) as an input
  // method commits them.
  QString run;
  const auto commit = [&] {
    if (run.isEmpty()) return;
    QInputMethodEvent event;
    event.setCommitString(run);
    QApplication::sendEvent(widget, &event);
    run.clear();
  };
  for (QChar c : text) {
    if (c.unicode() < 0x80) {
      commit();
      QTest::keyClicks(widget, QString(c));
    } else {
      run += c;
    }
  }
  commit();
  QApplication::processEvents();
}

void pickItem(QComboBox* combo, const QString& text) {
  ASSERT_NE(combo, nullptr);
  const int item = combo->findText(text);
  ASSERT_GE(item, 0) << text.toStdString() << " is not in " << combo->objectName().toStdString();
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  const QModelIndex index = view->model()->index(item, combo->modelColumn(), view->rootIndex());
  view->scrollTo(index);
  QApplication::processEvents();
  const QPoint centre = view->visualRect(index).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
  QApplication::processEvents();
  ASSERT_EQ(combo->currentIndex(), item) << text.toStdString();
}

void pickItem(QWidget& root, platform::ControlName comboName, const QString& text) {
  auto* combo = platform::findControl<QComboBox>(root, comboName);
  ASSERT_NE(combo, nullptr) << comboName.utf8();
  pickItem(combo, text);
}

void clickNamed(QWidget& root, platform::ControlName name) {
  clickInWindow(root, name);
  QApplication::processEvents();
}

std::function<void(QWidget&)> labelOfSize(const char* width, const char* height) {
  const QString w = u(width), h = u(height);
  return [w, h](QWidget& window) {
    typeKeysInto(window, newlabel::new_label_window::标签宽度框, w);
    typeKeysInto(window, newlabel::new_label_window::标签高度框, h);
  };
}

std::string messagesOf(platform::ScriptedDialogs& dialogs) {
  std::string text;
  for (const QString& message : dialogs.messageTexts()) text += message.toStdString() + "\n";
  return text;
}

void runMenu(app::MainWindow& window, const char* caption) {
  QAction* action = window.menuAction(u(caption));
  ASSERT_NE(action, nullptr) << caption;
  ASSERT_TRUE(action->isEnabled()) << caption;
  action->trigger();
  QApplication::processEvents();
}

void newLabelFromMenu(app::MainWindow& window, std::function<void(QWidget&)> answer) {
  whenModalOpens(u("新建标签"), [answer](QWidget& newLabel) {
    if (answer) answer(newLabel);
    clickButton(newLabel, qb::newlabel::new_label_window::确认);
  });
  runMenu(window, "新建(&N)");
}

void makeCsvSourceInTheWizard(app::MainWindow& window, const std::filesystem::path& csv,
                              const QString& objectName, int field, const std::string& shots) {
  auto* panel = platform::findControl<QTabWidget>(window, editor::main_window::总选择夹);
  ASSERT_NE(panel, nullptr);
  QTest::mouseClick(panel->tabBar(), Qt::LeftButton, {}, panel->tabBar()->tabRect(1).center());
  const QString path = QString::fromStdString(csv.string());
  whenModalOpens(u("数据源创建向导"), [path, objectName, field, shots](QWidget& wizard) {
    // The text-file window: the file typed in, cut at commas, confirmed.
    whenModalOpens(u("数据源窗口_文本文件(*.txt;*.csv)"), [path, shots](QWidget& text) {
      typeKeysInto(text, app::source_window::文件名编辑框, path);
      clickNamed(text, app::import_settings_pickers::逗号单选框3);
      if (!shots.empty()) screenshot(text, shots + "_text_source_window");
      clickButton(text, app::source_window::确认);
    });
    clickButton(wizard, app::data_source_wizard::下一步);
    if (!objectName.isEmpty()) {
      auto* objects = platform::findControl<QListWidget>(wizard, app::data_source_wizard::图形列表框);
      auto* fields = platform::findControl<QListWidget>(wizard, app::data_source_wizard::字段列表框);
      const QList<QListWidgetItem*> found = objects->findItems(objectName, Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1) << objectName.toStdString();
      QTest::mouseClick(objects->viewport(), Qt::LeftButton, {}, objects->visualItemRect(found[0]).center());
      ASSERT_GE(fields->count(), field);
      QListWidgetItem* chosen = fields->item(field - 1);
      QTest::mouseClick(fields->viewport(), Qt::LeftButton, {}, fields->visualItemRect(chosen).center());
      QTest::keyClick(fields->viewport(), Qt::Key_Space);
      EXPECT_EQ(chosen->checkState(), Qt::Checked);
    }
    if (!shots.empty()) screenshot(wizard, shots + "_wizard_binding");
    clickButton(wizard, app::data_source_wizard::下一步);
  });
  clickNamed(window, app::main_window::新建数据源按钮);
  QTest::mouseClick(panel->tabBar(), Qt::LeftButton, {}, panel->tabBar()->tabRect(0).center());
}

std::vector<std::filesystem::path> printFromMenu(StartedProgram& program) {
  const std::set<std::filesystem::path> before = pdfFiles();
  whenModalOpens(u("打印页码设置"),
                 [](QWidget& pages) { clickButton(pages, qb::newlabel::new_label_window::确认); });
  runMenu(program.window(), "打印");
  std::vector<std::filesystem::path> written;
  for (const std::filesystem::path& file : pdfFiles())
    if (!before.contains(file)) written.push_back(file);
  return written;
}

QImage firstPagePrintedToImages(StartedProgram& program) {
  const std::filesystem::path folder = program.home() / "images";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  whenModalOpens(u("打印标签图片设置"), [folder](QWidget& images) {
    typeKeysInto(images, qb::app::images_window::目录编辑框, QString::fromStdString(folder.string()));
    pickItem(images, qb::app::images_window::位深度组合框, u("24位位图 (*.bmp)"));
    pickItem(images, qb::app::images_window::分辨率组合框, u("300 × 300"));
    clickButton(images, qb::app::images_window::确认);
    clickButton(images, qb::app::images_window::取消);
  });
  app::commands().run(app::Command::openPrintToImageWindow);
  QApplication::processEvents();
  std::vector<std::filesystem::path> written;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) written.push_back(entry.path());
  std::sort(written.begin(), written.end());
  EXPECT_FALSE(written.empty());
  if (written.empty()) return {};
  EXPECT_EQ(written.front().extension(), ".bmp");
  return QImage(QString::fromStdString(written.front().string()));
}

PrintedPage readPrintedPage(const std::filesystem::path& pdf, int page) {
  PrintedPage printed;
  printed.page = print::test::rasterPage(pdf.string(), page, kPrintedDpi);
  QProcess text;
  text.start("pdftotext", {QString::fromStdString(pdf.string()), "-"});
  if (text.waitForStarted() && text.waitForFinished())
    printed.text = text.readAllStandardOutput().toStdString();
  return printed;
}

QImage printedObject(const PrintedPage& printed, int row, int column, const document::LabelObject& o,
                     float margin) {
  const print::SlotPosition slot =
      print::slotPosition(app::programDesigner().printRun().layout(), row, column);
  const float x1 = std::min(o.points[0].x, o.points[1].x), x2 = std::max(o.points[0].x, o.points[1].x);
  const float y1 = std::min(o.points[0].y, o.points[1].y), y2 = std::max(o.points[0].y, o.points[1].y);
  return print::test::cropMm100(printed.page, slot.x + x1 - margin, slot.y + y1 - margin,
                                slot.x + x2 + margin, slot.y + y2 + margin, kPrintedDpi);
}

int darkPixels(const QImage& image) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  int dark = 0;
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* line = grey.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x) dark += line[x] < 128 ? 1 : 0;
  }
  return dark;
}

QRect inkExtent(const QImage& image, bool greyOnly) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qGray(p) < 128 && (!greyOnly || qAbs(qRed(p) - qBlue(p)) < 64)) ink |= QRect(x, y, 1, 1);
    }
  return ink;
}

test::Decoded decodeAs(const QImage& image, const std::string& format) {
  test::DecodeOptions options;
  options.format = format;
  // zxing-cpp finds a MaxiCode only in a picture of the symbol alone.
  options.pure = format == "MaxiCode";
  return test::decodeImage(image, options);
}

std::string readerFormat(int objectType, int symbology) {
  struct Reader {
    int type;
    std::vector<int> codes;
    const char* format;
  };
  static const Reader readers[] = {
      {8, {10, 36, 39}, "ITF"},
      {8, {13, 14, 48}, "Code39"},
      {8, {15, 16, 17, 30, 31, 32, 33, 34, 35, 37, 38, 40, 43, 44, 45}, "Code128"},
      {8, {18, 19}, "Code93"},
      {8, {22}, "Codabar"},
      {8, {23}, "EAN8"},
      {8, {24}, "EAN13"},
      {8, {25}, "UPCA"},
      {8, {26, 27}, "UPCE"},
      {14, {100}, "PDF417"},
      {14, {101, 110}, "QRCode"},
      {14, {102, 111}, "DataMatrix"},
      {14, {103}, "MaxiCode"},
      {14, {106}, "Aztec"},
  };
  for (const Reader& r : readers)
    if (r.type == objectType && std::find(r.codes.begin(), r.codes.end(), symbology) != r.codes.end())
      return r.format;
  return {};
}

}  // namespace qb::apptest
