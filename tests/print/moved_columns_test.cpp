// A shelf label bound by name to the columns of a workbook with a header
// row, saved, its workbook changed afterwards as users change one (a
// column inserted, deleted, renamed, the columns reordered), then opened
// from its file and printed to PDF: every object, the data-source elements
// of combined data among them, prints the field it was bound to, wherever
// the column stands now; a field the workbook no longer holds refuses the
// job naming the object and the field, and no other column is printed. A
// text file's fields have no names and keep their numbers.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "data/run/field_match.h"
#include "document/object_names.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "print/images/document_images.h"
#include "print/images/images_controller.h"
#include "render/canvas/opened_label.h"
#include "support/pdf_cells.h"
#include "support/print_to_pdf.h"
#include "support/sample_labels.h"
#include "support/shelf_labels.h"

namespace qb::print {
namespace {

using platform::gbk;
using test::shelfCell;

struct Case {
  const char* what;
  bool workbook;  // else a text file
  bool named;
  test::ShelfColumns after;
  // Each label's four texts (test::kShelfRows' fields by name, "" when the column is
  // not the field's), or the objects whose field is gone.
  std::vector<std::string> printedFields;  // "品名", … or a column name of `after` printed instead
  std::vector<int> lostObjects;            // positions in the object list (the source is 1)
};

std::string expected(const std::string& field, std::size_t row) {
  if (field == "编号/库位") return shelfCell("编号", row) + "/" + shelfCell("库位", row);
  if (field.find('/') != std::string::npos) {
    const std::size_t slash = field.find('/');
    return shelfCell(field.substr(0, slash), row) + "/" + shelfCell(field.substr(slash + 1), row);
  }
  return shelfCell(field, row);
}

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"unchanged", true, true, test::kShelfHeader, {"品名", "规格", "条码", "编号/库位"}, {}},
      {"备注 inserted after 品名",
       true,
       true,
       {"编号", "品名", "备注", "规格", "条码", "库位"},
       {"品名", "规格", "条码", "编号/库位"},
       {}},
      {"a column inserted first",
       true,
       true,
       {"序号", "编号", "品名", "规格", "条码", "库位"},
       {"品名", "规格", "条码", "编号/库位"},
       {}},
      {"columns reordered",
       true,
       true,
       {"库位", "条码", "规格", "品名", "编号"},
       {"品名", "规格", "条码", "编号/库位"},
       {}},
      {"规格 deleted", true, true, {"编号", "品名", "条码", "库位"}, {}, {3}},
      {"规格 renamed 型号", true, true, {"编号", "品名", "型号", "条码", "库位"}, {}, {3}},
      {"库位 deleted (combined data)", true, true, {"编号", "品名", "规格", "条码"}, {}, {5}},
      // A label that stored no names reads its columns by number.
      {"old label, 备注 inserted",
       true,
       false,
       {"编号", "品名", "备注", "规格", "条码", "库位"},
       {"品名", "备注", "规格", "编号/条码"},
       {}},
      // A text file's fields are numbered, not named.
      {"text file, 备注 inserted",
       false,
       true,
       {"编号", "品名", "备注", "规格", "条码", "库位"},
       {"品名", "备注", "规格", "编号/条码"},
       {}},
  };
  return all;
}

// The label bound to the case's source, saved, the source changed as the
// case has it, then opened from its file as the designer opens it.
struct OpenedShelf {
  document::LabelDocument doc;
  std::vector<data::LostField> lost;
};

OpenedShelf openAfterChange(const Case& c, const QTemporaryDir& dir) {
  const std::string data = dir.filePath(c.workbook ? "货架.xlsx" : "货架.csv").toStdString();
  if (c.workbook)
    test::writeShelfWorkbook(data, test::kShelfHeader);
  else
    test::writeShelfCsv(data, test::kShelfHeader);
  const std::string model = platform::fromNativePath(data);
  std::string label = platform::fromNativePath(dir.filePath("货架.qbx").toStdString());
  document::LabelDocument saved =
      test::shelfLabel(c.workbook ? test::shelfWorkbookSource(model) : test::shelfCsvSource(model), c.named);
  EXPECT_TRUE(file::saveLabelFile(label, saved));

  // The user changes the data after saving, then opens the label.
  if (c.workbook)
    test::writeShelfWorkbook(data, c.after);
  else
    test::writeShelfCsv(data, c.after);
  OpenedShelf opened;
  EXPECT_TRUE(file::openLabelFile(label, opened.doc, {}).opened);
  opened.doc.currentFilePath = label;
  opened.lost = render::settleOpenedLabel(opened.doc, {});
  return opened;
}

TEST(MovedColumns, EachObjectPrintsItsFieldByNameOrTheJobSaysWhichIsGone) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    OpenedShelf opened = openAfterChange(c, dir);
    document::LabelDocument& doc = opened.doc;
    const std::vector<data::LostField>& lost = opened.lost;
    std::vector<int> lostObjects;
    for (const data::LostField& l : lost) {
      lostObjects.push_back(l.objectIndex);
      EXPECT_EQ(l.objectName, document::objectDisplayName(doc.objectList[std::size_t(l.objectIndex - 1)]));
    }
    EXPECT_EQ(lostObjects, c.lostObjects);

    PrintRun run;
    const test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir, "shelf.pdf");
    if (!c.lostObjects.empty()) {
      EXPECT_FALSE(printed.result.printed);
      const std::string refusal = platform::gbkToUtf8(printed.result.refusal);
      for (const data::LostField& l : lost) {
        EXPECT_NE(refusal.find(platform::gbkToUtf8(l.objectName)), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(platform::gbkToUtf8(l.fieldName)), std::string::npos) << refusal;
      }
      continue;
    }
    ASSERT_TRUE(printed.result.printed) << platform::gbkToUtf8(printed.result.refusal);
    EXPECT_EQ(printed.result.job.labelsDrawn, int(test::kShelfRows.size()));
    if (!printed.info.ran) GTEST_SKIP() << "poppler's tools are not installed";
    for (std::size_t row = 0; row < test::kShelfRows.size(); ++row) {
      const SlotPosition slot = slotPosition(run.layout(), int(row) / 3, int(row) % 3);
      for (int t = 0; t < test::kShelfTexts; ++t)
        EXPECT_EQ(test::cellText(printed.pdf, slot, test::shelfTextCell(t)).toStdString(),
                  expected(c.printedFields[std::size_t(t)], row))
            << "record " << row + 1 << " object " << t + 2;
    }
  }
}

// The print-to-images window without its widgets: what it says.
class ImagesHost : public ImagesWindowHost {
 public:
  std::vector<std::pair<std::string, platform::MessageIcon>> messages;
  void showStatus(const std::string&) override {}
  void showCount(const std::string&) override {}
  void message(const std::string& text, platform::MessageIcon icon) override {
    messages.emplace_back(text, icon);
  }
  void processEvents() override {}
  void closeWindow() override {}
};

// Printed to images through the window's OK, the same label after the same
// changes: a field the source lost refuses the job in the print's words and
// no picture is written; a field found by its name writes every page.
TEST(MovedColumns, PrintToImagesRefusesALostFieldAsPrintingDoes) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    OpenedShelf opened = openAfterChange(c, dir);
    const std::filesystem::path folder = dir.filePath("图片").toStdString();
    std::filesystem::create_directories(folder);

    render::DesignContext design{opened.doc};
    PrintRun run;
    DocumentImages images(run, design);
    ImagesHost host;
    ImagesController controller(host, images);
    controller.confirm({platform::fromNativePath(folder) + "/", "lbl", "96", "96", false, 1});

    ASSERT_EQ(host.messages.size(), 1u);
    const auto files = std::distance(std::filesystem::directory_iterator(folder), {});
    if (!c.lostObjects.empty()) {
      EXPECT_EQ(host.messages[0].first, data::lostFieldsText(opened.lost) + data::lostFieldsPrintNote());
      EXPECT_EQ(host.messages[0].second, platform::MessageIcon::Stop);
      EXPECT_EQ(files, 0);
      continue;
    }
    EXPECT_EQ(host.messages[0].first, gbk("图片保存完成！"));
    EXPECT_GT(files, 0);
  }
}

}  // namespace
}  // namespace qb::print
