// A CSV file as spreadsheets export it (quoted fields holding the
// separator, doubled quotes and line breaks; plain lines beside them),
// saved in GBK, UTF-8 and UTF-16 with a byte-order mark, bound to a label
// and printed to PDF: every record is one label, every field prints as the
// spreadsheet holds it.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <fstream>

#include "platform/text.h"
#include "support/pdf_cells.h"
#include "support/print_to_pdf.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

// The records as the spreadsheet holds them, and the file it writes of them.
const std::vector<std::vector<std::string>> kRecords = {
    {"QB-01", "北京, 朝阳", "他说\"好\"", "第一行\n第二行"},
    {"QB-02", "普通名称", "5\"屏", "无引号"},
    {"QB-03", "\"引号\"开头", "a,b;c", ""},
    {"QB-04", "", "末尾", "x"},
};
const std::string kCsv =
    "QB-01,\"北京, 朝阳\",\"他说\"\"好\"\"\",\"第一行\n第二行\"\r\n"
    "QB-02,普通名称,5\"屏,无引号\r\n"
    "QB-03,\"\"\"引号\"\"开头\",\"a,b;c\",\"\"\r\n"
    "QB-04,,末尾,x\r\n";

std::string utf16WithMark(const std::string& utf8) {
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : QString::fromStdString(utf8).toStdU16String()) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

struct Encoding {
  const char* name;
  std::string bytes;
};

// Field f's text object: one band of the label each, the line break's field
// last and tallest.
test::LabelCell fieldCell(int f) {
  const float top = 300 + float(f) * 700;
  return {300, top, 5700, f == 3 ? top + 1600 : top + 650};
}

document::LabelDocument labelOf(const std::string& csv) {
  document::LabelDocument doc = test::sampleSheetLabel(1);
  doc.labelSettings.printPageNumbers = 0;
  doc.labelSettings.cutLineStyle = 0;
  doc.objectList.clear();
  const std::string source = platform::gbk("数据源1");
  // The count before the run says how many labels print.
  doc.objectList.push_back(test::csvSourceObject(source, csv, 1));
  for (int f = 0; f < 4; ++f) {
    const test::LabelCell c = fieldCell(f);
    document::LayerEntry text = test::textObject("", c.x1, c.y1, c.x2, c.y2);
    text.name = "T" + std::to_string(f + 1);
    test::bindToField(text, source, f + 1);
    doc.objectList.push_back(text);
  }
  return doc;
}

TEST(CsvQuotedFields, EveryRecordPrintsOneLabelWithItsFieldsAsWritten) {
  const Encoding encodings[] = {
      {"gbk", platform::gbk(kCsv)},
      {"utf-8 with a mark", "\xEF\xBB\xBF" + kCsv},
      {"utf-16 with a mark", utf16WithMark(kCsv)},
  };
  QTemporaryDir dir;
  for (const Encoding& encoding : encodings) {
    SCOPED_TRACE(encoding.name);
    const std::string csv = dir.filePath("export.csv").toStdString();
    std::ofstream(csv, std::ios::binary) << encoding.bytes;
    document::LabelDocument doc = labelOf(csv);
    PrintRun run;
    const test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir, "csv.pdf");
    ASSERT_TRUE(printed.result.printed) << printed.result.refusal;
    EXPECT_EQ(printed.result.job.labelsDrawn, int(kRecords.size()));
    if (!printed.info.ran) GTEST_SKIP() << "poppler's tools are not installed";
    for (int label = 0; label < int(kRecords.size()); ++label) {
      const SlotPosition slot = slotPosition(run.layout(), label / 3, label % 3);
      for (int f = 0; f < 4; ++f) {
        // pdftotext's text of the field's band, its blanks and line ends left out.
        QString written = QString::fromStdString(kRecords[size_t(label)][size_t(f)]);
        written.remove(QRegularExpression("\\s"));
        EXPECT_EQ(test::cellText(printed.pdf, slot, fieldCell(f)), written)
            << "label " << label + 1 << " field " << f + 1;
      }
    }
  }
}

// A quoted field of thousands of line breaks before its text (a one-line
// text object draws the breaks as nothing) prints its text whole, however
// many breaks; the record after it prints its own.
TEST(CsvQuotedFields, AFieldOfManyLineBreaksPrintsWhole) {
  QTemporaryDir dir;
  const test::LabelCell cell = fieldCell(0);
  for (const char* breakText : {"\r\n", "\n"}) {
    for (int breaks : {2340, 2360, 2380, 5000, 40000}) {
      SCOPED_TRACE(std::to_string(breaks) + (breakText[0] == '\r' ? " CR LF" : " LF"));
      std::string field;
      for (int i = 0; i < breaks; ++i) field += breakText;
      const std::string csv = dir.filePath("breaks.csv").toStdString();
      std::ofstream(csv, std::ios::binary) << "\"" + field + "END\"\r\nNEXT\r\n";
      document::LabelDocument doc = test::sampleSheetLabel(1);
      doc.labelSettings.printPageNumbers = 0;
      doc.objectList.clear();
      const std::string source = platform::gbk("数据源1");
      doc.objectList.push_back(test::csvSourceObject(source, csv, 1));
      document::LayerEntry text = test::textObject("", cell.x1, cell.y1, cell.x2, cell.y2);
      test::bindToField(text, source, 1);
      doc.objectList.push_back(text);
      PrintRun run;
      const test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir, "breaks.pdf");
      ASSERT_TRUE(printed.result.printed) << printed.result.refusal;
      EXPECT_EQ(printed.result.job.labelsDrawn, 2);
      if (!printed.info.ran) GTEST_SKIP() << "poppler's tools are not installed";
      EXPECT_EQ(test::cellText(printed.pdf, slotPosition(run.layout(), 0, 0), cell), "END");
      EXPECT_EQ(test::cellText(printed.pdf, slotPosition(run.layout(), 0, 1), cell), "NEXT");
    }
  }
}

}  // namespace
}  // namespace qb::print
