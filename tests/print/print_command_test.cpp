// The print command's record count and its refusals, each with its icon.
#include "print/run/print_command.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/print/printer.h"
#include "platform/text.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

using document::HeaderKind;

// Sources A (10 records) and B (25), a QR Code named "Head" reading B and a
// text reading A.
document::LabelDocument twoSources() {
  document::LabelDocument doc;
  doc.objectList.push_back(test::csvSourceObject("A", "", 10));
  doc.objectList.push_back(test::csvSourceObject("B", "", 25));
  document::LayerEntry head = test::qrObject("", 0, 0, 1000, 1000);
  head.name = "Head";
  test::bindToField(head, "B", 1);
  doc.objectList.push_back(head);
  document::LayerEntry text = test::textObject("t", 0, 0, 100, 100);
  test::bindToField(text, "A", 1);
  doc.objectList.push_back(text);
  return doc;
}

TEST(PrintCommand, PrintableRecordsLeaveOutTheHeadersOwnSource) {
  const struct {
    int line;
    int printHeader;
    HeaderKind kind;
    std::string graphic;
    int headerObjectStart;
    int expected;
  } rows[] = {
      {__LINE__, 0, HeaderKind::Text, "", 0, 25},
      // The graphic header's source (B) sets no label count.
      {__LINE__, 1, HeaderKind::Graphic, "Head", 0, 10},
      // ... only while the header is printed.
      {__LINE__, 0, HeaderKind::Graphic, "Head", 0, 25},
      {__LINE__, 1, HeaderKind::Graphic, "Missing", 0, 25},
      {__LINE__, 1, HeaderKind::Text, "Head", 0, 25},
      // From the header file's first object on nothing counts.
      {__LINE__, 1, HeaderKind::File, "", 2, 10},
      {__LINE__, 0, HeaderKind::File, "", 2, 25},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    document::LabelDocument doc = twoSources();
    doc.labelSettings.printHeader = row.printHeader;
    doc.labelSettings.header.kind = static_cast<std::int32_t>(row.kind);
    doc.labelSettings.header.graphicName = row.graphic;
    EXPECT_EQ(countPrintableRecords(doc, row.headerObjectStart), row.expected);
  }
}

TEST(PrintCommand, PrintableRecordsEmptyZeroAndQuantitySource) {
  document::LabelDocument none;
  EXPECT_EQ(countPrintableRecords(none), 0);

  document::LabelDocument zeros;
  zeros.objectList.push_back(test::csvSourceObject("A", "", 0));
  zeros.objectList.push_back(test::csvSourceObject("B", "", 0));
  EXPECT_EQ(countPrintableRecords(zeros), -1);

  // The header's only source still counts once as the quantity's source.
  document::LabelDocument doc = twoSources();
  doc.objectList.erase(doc.objectList.begin());  // A
  doc.labelSettings.printHeader = 1;
  doc.labelSettings.header.kind = static_cast<std::int32_t>(HeaderKind::Graphic);
  doc.labelSettings.header.graphicName = "Head";
  EXPECT_EQ(countPrintableRecords(doc), 0);
  doc.labelSettings.quantity.quantityFromField = 1;
  doc.labelSettings.quantity.sourceName = "B";
  EXPECT_EQ(countPrintableRecords(doc), 25);
  doc.labelSettings.quantity.sourceName = "Gone";
  EXPECT_EQ(countPrintableRecords(doc), 0);
}

enum class Icon { Warning, Error };

struct Shown {
  std::vector<std::string> texts;
  std::vector<Icon> icons;
};

PrintCommandOptions capturing(Shown& shown, const QTemporaryDir& dir) {
  PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = dir.filePath("out.pdf").toStdString();
  options.message = [&shown](const std::string& text) {
    shown.texts.push_back(platform::gbkToUtf8(text));
    shown.icons.push_back(Icon::Warning);
  };
  options.error = [&shown](const std::string& text) {
    shown.texts.push_back(platform::gbkToUtf8(text));
    shown.icons.push_back(Icon::Error);
  };
  return options;
}

TEST(PrintCommand, RefusalsCarryTheirIcons) {
  QTemporaryDir dir;
  const std::string emptyCsv = dir.filePath("empty.csv").toStdString();
  std::ofstream{emptyCsv};
  using Change = void (*)(document::LabelDocument&, const std::string& csv);
  const struct {
    int line;
    Change change;
    const char* text;
    Icon icon;
  } rows[] = {
      {__LINE__,
       [](document::LabelDocument& d, const std::string&) {
         d.labelSettings.printerKind = 1;
         d.labelSettings.orientation = 1;
       },
       "不支持标签横向的<页眉、页码>打印！", Icon::Warning},
      {__LINE__,
       [](document::LabelDocument& d, const std::string& csv) {
         d.objectList.push_back(test::csvSourceObject("S", csv, 0));
         document::LayerEntry head = test::textObject("h", 0, 0, 100, 100);
         head.name = "Head";
         test::bindToField(head, "S", 1);
         d.objectList.push_back(head);
         document::LayerEntry other = test::textObject("o", 0, 0, 100, 100);
         test::bindToField(other, "S", 1);
         d.objectList.push_back(other);
         d.labelSettings.header.kind = static_cast<std::int32_t>(HeaderKind::Graphic);
         d.labelSettings.header.graphicName = "Head";
       },
       "页眉图形“Head”连接的数据源不能被其他图形连接，请设置为独享！", Icon::Warning},
      {__LINE__,
       [](document::LabelDocument& d, const std::string&) {
         document::LayerEntry text = test::textObject("t", 0, 0, 100, 100);
         test::bindToField(text, "Deleted", 1);
         d.objectList.push_back(text);
       },
       "打印数量无效！", Icon::Error},
      {__LINE__,
       [](document::LabelDocument& d, const std::string& csv) {
         d.objectList.push_back(test::csvSourceObject("S", csv, 7));
         document::LayerEntry text = test::textObject("t", 0, 0, 100, 100);
         test::bindToField(text, "S", 1);
         d.objectList.push_back(text);
       },
       "连接的数据源可打印记录数为0，请检查数据源是否连接正常！", Icon::Warning},
      {__LINE__, [](document::LabelDocument& d, const std::string&) { d.labelPage.width = 400; },
       "纸张页面尺寸小于标签尺寸！", Icon::Error},
      {__LINE__, [](document::LabelDocument& d, const std::string&) { d.labelSettings.labelQuantity = -3; },
       "打印数量无效！", Icon::Error},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    document::LabelDocument doc = test::sampleSheetLabel(3);
    row.change(doc, emptyCsv);
    Shown shown;
    render::DesignContext design{doc};
    PrintRun run;
    const PrintCommandResult result = runPrintCommand(run, design, capturing(shown, dir));
    EXPECT_FALSE(result.printed);
    ASSERT_EQ(shown.texts.size(), 1u);
    EXPECT_EQ(shown.texts[0], row.text);
    EXPECT_EQ(shown.icons[0], row.icon);
    EXPECT_EQ(platform::gbkToUtf8(result.refusal), row.text);
  }
}

TEST(PrintCommand, InstalledPrintersIncludeTheBuiltInOne) {
  const std::vector<platform::gdi::PrinterInfo> printers = platform::gdi::installedPrinters();
  EXPECT_TRUE(std::any_of(printers.begin(), printers.end(),
                          [](const platform::gdi::PrinterInfo& printer) { return printer.builtIn; }));
  Shown shown;
  QTemporaryDir dir;
  document::LabelDocument doc = test::sampleSheetLabel(2);
  render::DesignContext design{doc};
  PrintRun run;
  EXPECT_TRUE(runPrintCommand(run, design, capturing(shown, dir)).printed);
  EXPECT_TRUE(shown.texts.empty());
}

}  // namespace
}  // namespace qb::print
