// A paragraph filled from a data source prints broken where each line, as
// the font sets it, fills the paragraph's box: an Uyghur or Devanagari
// record breaks between the words its joined letters and conjuncts leave
// room for, as the same lines typed in by hand print; hanzi and Latin break
// where they always did.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/text.h"
#include "print/layout/page_layout.h"
#include "print/run/print_run.h"
#include "support/pdf_cells.h"
#include "support/pdf_pages.h"
#include "support/print_to_pdf.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

constexpr int kDpi = 300;

struct Row {
  const char* name;
  const char* face;
  const char* text;
  std::vector<const char*> lines;  // where the printed record breaks
};
const Row kRows[] = {
    {"Uyghur",
     "宋体",
     "بىز ئالما ۋە ئۈزۈم سېتىۋالدۇق، ئۇلار ناھايىتى تاتلىق ئىكەن",
     {"بىز ئالما ۋە ئۈزۈم ", "سېتىۋالدۇق، ئۇلار ", "ناھايىتى تاتلىق ئىكەن"}},
    {"Devanagari",
     "Arial",
     "क्षत्रिय हिन्दी भाषा में श्रद्धा और प्रकृति शब्द",
     {"क्षत्रिय हिन्दी भाषा में ", "श्रद्धा और प्रकृति शब्द"}},
    {"hanzi", "宋体", "条码标签打印软件香蕉橙子苹果葡萄", {"条码标签打印软件", "香蕉橙子苹果葡萄"}},
    {"Latin",
     "Arial",
     "Barcode label printing for every warehouse shelf",
     {"Barcode label ", "printing for every ", "warehouse shelf"}},
};

// 0.01 mm: each paragraph's box and the label's cells.
constexpr float kBoxWidth = 3000, kRowHeight = 2200, kLeft = 300, kTop = 300;

document::LayerEntry paragraphObject(const Row& row, size_t i) {
  document::LayerEntry entry;
  entry.name = "段落" + std::to_string(i + 1);
  entry.object.setKind(document::ObjectType::Paragraph);
  const float y = kTop + float(i) * kRowHeight;
  entry.object.points = {document::DocPoint{kLeft, y}, document::DocPoint{kLeft + kBoxWidth, y + kRowHeight}};
  auto& p = entry.object.paragraph();
  p.font.face = platform::gbk(row.face);
  p.font.size = 10;
  p.textColour = 0;
  p.backgroundColour = static_cast<std::int32_t>(0xFF000000u);
  return entry;
}

document::LabelDocument emptyLabel() {
  document::LabelDocument label =
      test::tableSheetLabel(kLeft * 2 + kBoxWidth, kTop * 2 + kRowHeight * float(std::size(kRows)));
  label.documentOpen = 1;
  return label;
}

// Each paragraph showing its field of the one record of `csv`.
document::LabelDocument sourceLabel(const std::string& csv) {
  document::LabelDocument label = emptyLabel();
  label.objectList.push_back(test::csvSourceObject("数据源1", csv, 1));
  for (size_t i = 0; i < std::size(kRows); ++i) {
    document::LayerEntry entry = paragraphObject(kRows[i], i);
    test::bindToField(entry, "数据源1", static_cast<int>(i) + 1);
    label.objectList.push_back(entry);
  }
  return label;
}

// Each paragraph holding the expected lines as typed.
document::LabelDocument typedLabel() {
  document::LabelDocument label = emptyLabel();
  for (size_t i = 0; i < std::size(kRows); ++i) {
    document::LayerEntry entry = paragraphObject(kRows[i], i);
    std::vector<std::string>& lines = entry.object.paragraph().lines;
    lines.clear();
    for (const char* line : kRows[i].lines) lines.push_back(platform::gbk(line));
    label.objectList.push_back(entry);
  }
  return label;
}

TEST(ShapedParagraphBreaks, SourceRecordBreaksAsTheTypedLinesPrint) {
  QTemporaryDir dir;
  const std::string csv = dir.filePath("record.csv").toStdString();
  {
    QFile file(QString::fromStdString(csv));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    std::string record;
    for (const Row& row : kRows) record += (record.empty() ? "" : ",") + std::string(row.text);
    file.write((record + "\n").c_str());
  }
  PrintRun run;
  document::LabelDocument source = sourceLabel(csv);
  const test::PrintedPdf printed = test::printLabelToPdf(run, source, dir, "source.pdf");
  ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
  document::LabelDocument typed = typedLabel();
  const test::PrintedPdf expected = test::printLabelToPdf(run, typed, dir, "typed.pdf");
  ASSERT_TRUE(expected.result.printed) << expected.result.refusal << expected.result.job.error;
  const QImage page = test::rasterPage(printed.pdf, 1, kDpi);
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const QImage typedPage = test::rasterPage(expected.pdf, 1, kDpi);
  const SlotPosition slot = slotPosition(run.layout(), 0, 0);
  for (size_t i = 0; i < std::size(kRows); ++i) {
    SCOPED_TRACE(kRows[i].name);
    const float y = slot.y + kTop + float(i) * kRowHeight;
    const auto cell = [&](const QImage& image) {
      return test::cropMm100(image, slot.x + kLeft, y, slot.x + kLeft + kBoxWidth, y + kRowHeight, kDpi);
    };
    EXPECT_GT(test::inkOf(cell(page)), 0);
    EXPECT_EQ(test::differencesBeyondEdges(cell(page), cell(typedPage)), 0);
  }
}

}  // namespace
}  // namespace qb::print
