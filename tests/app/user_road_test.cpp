// The user's road through the designer on the real main window: a new
// label, a text, a rectangle, an EAN-13 and a QR Code drawn with the mouse,
// moved and resized, undone and redone, saved, opened again, kept in the
// template library and reopened from it and from the recent-file list,
// printed to the built-in PDF printer, and every symbol of the PDF decoded
// with zxing-cpp.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <fstream>

#include "app/frame/command_registry.h"
#include "app/canvas/design_canvas.h"
#include "app/frame/frame.h"
#include "app/label/label_history.h"
#include "app/print_windows/print_service.h"
#include "app/frame/services.h"
#include "barcode/linear/check_digits.h"
#include "data/ui/source_lists.h"
#include "editor/canvas_editor.h"
#include "editor/panel/panel_controls.h"
#include "newlabel/preview_canvas.h"
#include "platform/gdi/printer.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "print/page_layout.h"
#include "print/print_engine.h"
#include "support/canvas_window.h"
#include "support/decode.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"
#include "support/source_window_script.h"

namespace app = qb::app;
namespace document = qb::document;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

constexpr int kEan13 = 24;
constexpr int kQrCode = 101;

// A new label of 100 x 60 mm, one to an A4 page.
document::LabelDocument newLabel() {
  document::LabelDocument d = qb::apptest::whiteLabel();
  auto& s = d.labelSettings;
  s.paperWidth = 210;
  s.paperHeight = 297;
  s.autoFit = 1;
  s.labelQuantity = 1;
  s.quantity.copiesPerLabel = 1;
  return d;
}

struct Shape {
  int type;
  std::array<document::DocPoint, 2> points;
  bool operator==(const Shape&) const = default;
};

std::vector<Shape> shapesOf(const document::LabelDocument& d) {
  std::vector<Shape> shapes;
  for (const document::LayerEntry& e : d.objectList) shapes.push_back({e.object.objectType, e.object.points});
  return shapes;
}

class UserRoadTest : public qb::apptest::CanvasWindowTest {
 protected:
  void SetUp() override {
    CanvasWindowTest::SetUp();
    openLabel(newLabel(), "road.qbx");
    qb::editor::PanelControls& c = qb::editor::canvasEditor().controls();
    qb::editor::selectFirstItemByValue(c, "条码类型组合框", kEan13);
    qb::editor::selectFirstItemByValue(c, "二维_条码类型组合框", kQrCode);
    for (const char* combo : {"QR_纠错组合框", "QR_型号组合框", "QR_开始模式组合框", "QR_掩码组合框"})
      c.setCurrentIndex(combo, 0);
  }
  void TearDown() override {
    app::setFramePrinter({});
    CanvasWindowTest::TearDown();
  }
  void saveShots(const char* name) {
    qb::apptest::screenshot(*window, (std::string(name) + "_window.png").c_str());
    if (const char* shots = std::getenv("QB_SCREENSHOTS"))
      shown().save(QString::fromUtf8(shots) + "/" + name + "_canvas.png");
  }
  // Selects object `index` by a click inside it, away from its centre mark.
  void select(int index) {
    const document::LabelObject& o = object(index);
    const QPoint inside = at(o.points[0].x + 200, o.points[0].y + 200);
    moveTo(inside);
    press(inside);
    release(inside);
    ASSERT_EQ(doc().currentObject, index);
  }
  // Prints the label to the built-in PDF printer and gives its first page
  // as a picture (null when pdftoppm is missing); `pages` the PDFs written.
  QImage printFirstPage(int pages = 1) {
    app::installPrinting();
    app::setFramePrinter(qb::platform::gdi::kBuiltInPdfPrinter);
    const QString pdfFolder = QString::fromStdString((folder / "pdf").string());
    EXPECT_TRUE(qb::platform::writeSetting("Print", "PdfFolder", pdfFolder.toStdString()));
    EXPECT_TRUE(app::services().print->runPrintOrPreview(doc(), app::PrintRequest{}));
    const QStringList files = QDir(pdfFolder).entryList({u("*.pdf")});
    EXPECT_EQ(files.size(), pages);
    if (files.isEmpty()) return {};
    return qb::print::test::rasterPage(QDir(pdfFolder).filePath(files[0]).toStdString(), 1);
  }
  // The printed object with a 5 mm margin, in the label of that slot.
  static QImage printedObject(const QImage& page, const qb::print::SlotPosition& slot,
                              const document::LabelObject& o) {
    return qb::print::test::cropMm100(page, slot.x + o.points[0].x - 500, slot.y + o.points[0].y - 500,
                                      slot.x + o.points[1].x + 500, slot.y + o.points[1].y + 500);
  }
  // Prints the label; the QR Code of object 1 on its first label reads `text`.
  void expectFirstLabelQrCode(const std::string& text) {
    const QImage page = printFirstPage();
    if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    const qb::print::SlotPosition slot = qb::print::slotPosition(qb::print::printEngine().layout(), 0, 0);
    const qb::test::Decoded decoded =
        qb::test::decodeImage(printedObject(page, slot, object(1)), {.format = "QRCode", .characterSet = {}});
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.text, text);
  }
  // The bottom-right handle, 240 canvas units off the marked box's corner.
  QPoint bottomRightHandle(const document::LabelObject& o) {
    const qb::render::MmPoint origin = window->designCanvas().view().canvasOrigin();
    const double z = doc().zoomFactor;
    return atCanvas(o.points[1].x * z + origin.x + 240, o.points[1].y * z + origin.y + 240);
  }
};

TEST_F(UserRoadTest, DrawMoveResizeUndoSaveReopenPrintAndDecode) {
  // Four objects drawn with the mouse, one undo step each.
  chooseTool(10);
  drag(at(500, 400), at(4000, 1200));
  chooseTool(3);
  drag(at(500, 1500), at(3000, 2600));
  chooseTool(8);
  drag(at(500, 3000), at(4500, 5300));
  chooseTool(14);
  const QPoint qrFrom = at(6000, 600), qrTo = at(8500, 3000);
  moveTo(qrFrom);
  press(qrFrom);
  moveTo(qrTo, {}, Qt::LeftButton);
  QApplication::processEvents();
  saveShots("road_drawing_qr");
  release(qrTo);
  saveShots("road_drawn");
  ASSERT_EQ(objects(), 4);
  EXPECT_EQ(object(1).objectType, 10);
  EXPECT_EQ(object(2).objectType, 3);
  ASSERT_EQ(object(3).objectType, 8);
  EXPECT_EQ(object(3).barcode.symbology, kEan13);
  ASSERT_EQ(object(4).objectType, 14);
  EXPECT_EQ(object(4).code2d.symbology, kQrCode);
  EXPECT_EQ(snapshots(), 5);

  // The rectangle moved 30 pixels right and 10 down.
  select(2);
  const auto box = object(2).points;
  const QPoint grip = at(box[0].x + 600, box[0].y + 400);
  drag(grip, grip + QPoint(30, 10));
  EXPECT_NEAR(object(2).points[0].x - box[0].x, 30 * unitsPerPixel(), unitsPerPixel());
  EXPECT_NEAR(object(2).points[1].y - box[1].y, 10 * unitsPerPixel(), unitsPerPixel());
  EXPECT_EQ(snapshots(), 6);

  // The QR Code made bigger by its corner: whole modules, still square.
  select(4);
  const auto before = object(4).points;
  const float moduleBefore = object(4).code2d.moduleSize;
  const QPoint handle = bottomRightHandle(object(4));
  moveTo(handle);
  ASSERT_EQ(state().hoverHandle, qb::render::kBottomRightHandle);
  press(handle);
  moveTo(handle + QPoint(40, 40), {}, Qt::LeftButton);
  saveShots("road_resizing_qr");
  release(handle + QPoint(40, 40));
  const auto after = object(4).points;
  EXPECT_GT(object(4).code2d.moduleSize, moduleBefore);
  EXPECT_GT(after[1].x - after[0].x, before[1].x - before[0].x);
  EXPECT_NEAR(after[1].x - after[0].x, after[1].y - after[0].y, 1.0);
  EXPECT_EQ(snapshots(), 7);

  // Undo takes the resize back, redo brings it again.
  const std::vector<Shape> resized = shapesOf(doc());
  app::runUndoCommand();
  EXPECT_EQ(object(4).points, before);
  app::runRedoCommand();
  EXPECT_EQ(shapesOf(doc()), resized);

  // Saved and opened again: the same objects in the same places.
  app::commands().run(u("saveLabelCommand"));
  dialogs.answerFile(qb::platform::toQString(path));
  app::commands().run(u("openLabelCommand"));
  QApplication::processEvents();
  EXPECT_EQ(shapesOf(doc()), resized);
  const std::string eanData = qb::platform::gbkToUtf8(object(3).barcode.data);
  const std::string qrData = qb::platform::gbkToUtf8(object(4).code2d.data);
  saveShots("road_reopened");

  // Printed to the built-in PDF printer, every code decodes from the page.
  const QImage page = printFirstPage();
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const qb::print::SlotPosition slot = qb::print::slotPosition(qb::print::printEngine().layout(), 0, 0);
  struct Symbol {
    int index;
    const char* format;
    std::string text;
  } symbols[] = {{3, "EAN13", eanData}, {4, "QRCode", qrData}};
  for (const Symbol& s : symbols) {
    SCOPED_TRACE(s.format);
    const qb::test::Decoded d = qb::test::decodeImage(printedObject(page, slot, object(s.index)),
                                                      {.format = s.format, .characterSet = {}});
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.text.substr(0, s.text.size()), s.text);
    EXPECT_FALSE(d.text.empty());
  }
  // The text and the rectangle left ink where they stand.
  for (int index : {1, 2}) {
    const document::LabelObject& o = object(index);
    EXPECT_GT(qb::print::test::darkShare(page, slot.x + o.points[0].x - 30, slot.y + o.points[0].y - 30,
                                         slot.x + o.points[1].x + 30, slot.y + o.points[1].y + 30),
              0.0)
        << index;
  }
}

// Variable data through the panels: the EAN-13 counts as a serial, the QR
// Code reads a CSV field, and six printed labels decode one by one.
TEST_F(UserRoadTest, SerialAndCsvFieldBoundThroughThePanelsPrintSixLabels) {
  const std::string csv = (folder / "items.csv").string();
  {
    std::ofstream out(csv);
    for (int n = 1; n <= 6; ++n) out << n << ",https://quilbar.example/item/" << n << "\n";
  }
  document::LabelDocument label = newLabel();
  label.labelSettings.labelQuantity = 6;
  document::LayerEntry source = qb::print::test::csvSourceObject(qb::platform::gbk("数据源1"), csv, 6);
  source.object.dataSource.fieldNames = {"id", "url"};
  source.object.points = {document::DocPoint{-3000, -3000}, document::DocPoint{-2000, -2000}};
  label.objectList.push_back(source);
  openLabel(label, "variable.qbx");
  chooseTool(8);
  drag(at(500, 500), at(4500, 2800));
  chooseTool(14);
  drag(at(6000, 500), at(8500, 3000));
  ASSERT_EQ(objects(), 3);
  const auto click = [this](const char* name) {
    QTest::mouseClick(window->findChild<QAbstractButton*>(u(name)), Qt::LeftButton);
  };
  const auto choose = [this](const char* name, int item) {
    auto* combo = window->findChild<QComboBox*>(u(name));
    ASSERT_LT(item, combo->count()) << name;
    combo->setCurrentIndex(item);
    emit combo->activated(item);
  };
  const int before = snapshots();
  select(2);
  click("条码_流水号单选框");
  EXPECT_EQ(object(2).barcode.contentMode, 2);
  EXPECT_EQ(object(2).barcode.serial.step, 1);
  select(3);
  click("二维码_数据库单选框");
  auto* sources = window->findChild<QComboBox*>(u("二维_条码数据源组合框"));
  if (sources->count() < 2) {
    // The data-source panel's refill, as it lists the label's sources.
    sources->clear();
    for (const qb::data::PickerItem& item : qb::data::sourcePickerItems(doc()))
      sources->addItem(QString::fromStdString(qb::platform::gbkToUtf8(item.text)), item.value);
  }
  choose("二维_条码数据源组合框", 1);
  choose("二维_条码字段组合框", 1);
  EXPECT_EQ(object(3).code2d.contentMode, 1);
  EXPECT_EQ(object(3).code2d.source.fieldNumber, 2);
  EXPECT_EQ(snapshots(), before + 2);
  saveShots("road_variable_data");

  const std::string start = object(2).barcode.data.substr(0, 12);
  const QImage page = printFirstPage();
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const int columns = std::max(1, int(doc().labelSettings.columns));
  for (int n = 0; n < 6; ++n) {
    SCOPED_TRACE("label " + std::to_string(n + 1));
    const qb::print::SlotPosition slot =
        qb::print::slotPosition(qb::print::printEngine().layout(), n / columns, n % columns);
    const auto crop = [&](const document::LabelObject& o) { return printedObject(page, slot, o); };
    std::string digits = std::to_string(std::stoll(start) + n);
    digits.insert(0, 12 - digits.size(), '0');
    const qb::test::Decoded ean =
        qb::test::decodeImage(crop(object(2)), {.format = "EAN13", .characterSet = {}});
    ASSERT_TRUE(ean.ok) << ean.error;
    EXPECT_EQ(ean.text, digits + qb::barcode::computeCheckDigit(kEan13, digits, 0));
    const qb::test::Decoded qr =
        qb::test::decodeImage(crop(object(3)), {.format = "QRCode", .characterSet = {}});
    ASSERT_TRUE(qr.ok) << qr.error;
    EXPECT_EQ(qr.text, "https://quilbar.example/item/" + std::to_string(n + 1));
  }
}

// A CSV file becomes a data source through the wizard on the 数据库 page and
// its text-file window, and the QR Code drawn with the mouse prints the
// file's first record.
TEST_F(UserRoadTest, CsvSourceThroughTheWizardFeedsTheQrCode) {
  chooseTool(14);
  drag(at(3000, 1000), at(5500, 3400));
  ASSERT_EQ(objects(), 1);
  const std::string csv = (folder / "items.csv").string();
  std::ofstream(csv, std::ios::binary)
      << "QB-0001," << qb::platform::gbk("苹果") << "\r\nQB-0002," << qb::platform::gbk("梨") << "\r\n";
  window->control<QTabWidget>(u("总选择夹"))->setCurrentIndex(1);
  qb::apptest::whenModalOpens(u("数据源创建向导"), [&csv](QWidget& wizard) {
    // The text-file window: the file typed in, cut at commas, confirmed.
    qb::apptest::whenModalOpens(u("数据源窗口_文本文件(*.txt;*.csv)"), [&csv](QWidget& text) {
      text.findChild<QLineEdit*>(u("文件名编辑框"))->setText(qb::platform::toQString(csv));
      QTest::mouseClick(text.findChild<QRadioButton*>(u("逗号单选框3")), Qt::LeftButton);
      qb::apptest::screenshot(text, "road_text_source_window");
      qb::apptest::clickButton(text, "确认");
    });
    qb::apptest::clickButton(wizard, "下一步");
    auto* objectsList = wizard.findChild<QListWidget*>(u("图形列表框"));
    auto* fields = wizard.findChild<QListWidget*>(u("字段列表框"));
    ASSERT_EQ(objectsList->count(), 1);
    ASSERT_EQ(fields->count(), 2);
    objectsList->setCurrentRow(0);
    fields->item(0)->setCheckState(Qt::Checked);
    qb::apptest::screenshot(wizard, "road_wizard_binding");
    qb::apptest::clickButton(wizard, "下一步");
  });
  qb::apptest::clickButton(*window, "新建数据源按钮");
  ASSERT_EQ(objects(), 2);
  EXPECT_EQ(object(2).dataSource.textFile.path, csv);
  EXPECT_EQ(object(2).dataSource.recordCount, 2);
  EXPECT_EQ(object(1).code2d.contentMode, 1);
  EXPECT_EQ(object(1).code2d.source.fieldName, qb::platform::gbk("字段 1"));
  EXPECT_EQ(snapshots(), 3);  // the label opened, the QR Code drawn, the source with its binding
  EXPECT_EQ(object(1).code2d.source.fieldNumber, 1);
  saveShots("road_wizard_done");

  // Printed: the first label's code reads the file's first record.
  expectFirstLabelQrCode("QB-0001");
}

// The label kept in the template library: saved there from the 模板 page,
// closed, previewed and opened again from the tree, changed and closed
// without saving, reopened from the recent-file list as it was kept, and
// printed.
TEST_F(UserRoadTest, LabelKeptAsATemplateComesBackFromTheLibraryAndTheRecentList) {
  namespace fs = std::filesystem;
  fs::create_directories(folder / "Template" / "_画条码图形");
  chooseTool(14);
  drag(at(3000, 1000), at(5500, 3400));
  ASSERT_EQ(objects(), 1);
  const std::vector<Shape> drawn = shapesOf(doc());
  const std::string qrData = qb::platform::gbkToUtf8(object(1).code2d.data);

  auto* panel = window->control<QTabWidget>(u("总选择夹"));
  QTest::mouseClick(panel->tabBar(), Qt::LeftButton, {}, panel->tabBar()->tabRect(2).center());
  auto* tree = window->findChild<QTreeWidget*>(u("模板树型框"));
  const auto click = [tree](const char* caption, bool twice = false) {
    const QList<QTreeWidgetItem*> found = tree->findItems(u(caption), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << caption;
    for (QTreeWidgetItem* above = found[0]->parent(); above; above = above->parent())
      above->setExpanded(true);
    const QPoint centre = tree->visualItemRect(found[0]).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre);
    if (twice) QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, centre);
    QApplication::processEvents();
  };
  click("_画条码图形");
  dialogs.answerInput(u("货架二维码"));
  QTest::mouseClick(window->findChild<QAbstractButton*>(u("保存当前标签为模板按钮")), Qt::LeftButton);
  const std::string kept =
      qb::platform::fromNativePath(folder / "Template" / "_画条码图形" / "货架二维码.qbx");
  ASSERT_TRUE(fs::exists(qb::platform::toNativePath(kept)));
  EXPECT_EQ(doc().currentFilePath, kept);
  EXPECT_EQ(doc().documentModified, 0);

  // Closed without a question: it was just saved.
  window->menuAction(u("关闭(&C)"))->trigger();
  EXPECT_EQ(doc().documentOpen, 0);
  EXPECT_TRUE(dialogs.messageTexts().empty());

  // The preview draws it and leaves the designer empty; a double click opens it.
  click("货架二维码.qbx");
  EXPECT_FALSE(window->findChild<qb::newlabel::PreviewCanvas*>(u("模板画板1"))->shownImage().isNull());
  EXPECT_EQ(doc().documentOpen, 0);
  EXPECT_EQ(objects(), 0);
  click("货架二维码.qbx", true);
  EXPECT_EQ(doc().documentOpen, 1);
  EXPECT_EQ(doc().currentFilePath, kept);
  EXPECT_EQ(shapesOf(doc()), drawn);

  // A rectangle drawn, then closed without saving it.
  chooseTool(3);
  drag(at(500, 500), at(2500, 2500));
  ASSERT_EQ(objects(), 2);
  dialogs.answerMessage(qb::platform::MessageAnswer::No);
  window->menuAction(u("关闭(&C)"))->trigger();
  EXPECT_EQ(dialogs.messageTexts().size(), 1u);  // the save question, answered No
  EXPECT_EQ(doc().documentOpen, 0);

  // The recent list holds the template; it opens as it was kept.
  QAction* recent = window->menuAction(u("Recent1"));
  ASSERT_TRUE(recent->isVisible());
  EXPECT_EQ(recent->text(), u("&1 货架二维码"));
  recent->trigger();
  QApplication::processEvents();
  EXPECT_EQ(doc().currentFilePath, kept);
  EXPECT_EQ(shapesOf(doc()), drawn);
  saveShots("road_template_reopened");

  expectFirstLabelQrCode(qrData);
}

}  // namespace
