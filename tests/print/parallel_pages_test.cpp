// A long job's pages drawn on worker threads print exactly as the job's own
// thread draws them: the same page images and texts, serials, records, page
// numbers and header on every page, every symbol decoding to its label's
// data.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "document/label_object.h"
#include "platform/print/printer.h"
#include "platform/text.h"
#include "print/print_command.h"
#include "support/decode.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"
#include "support/small_file_system.h"

namespace qb::print {
namespace {

using document::ObjectType;

// Seven sheets of 21 labels, the last one short.
constexpr int kLabels = 140;
constexpr int kPages = 7;
const char kHeader[] = "Quilbar batch";
const char kSource[] = "数据源1";

std::string itemText(int n) { return "Item " + std::to_string(n); }
std::string itemUrl(int n) { return "https://quilbar.example/item/" + std::to_string(n); }

// The EAN-13 of the label `n` (from 1): the serial that starts at
// 690123456789 and its check digit.
std::string serialEan(int n) {
  std::string digits = std::to_string(690123456789LL + n - 1);
  int sum = 0;
  for (size_t i = 0; i < digits.size(); ++i) sum += (digits[i] - '0') * (i % 2 == 0 ? 1 : 3);
  return digits + static_cast<char>('0' + (10 - sum % 10) % 10);
}

// Letters in more font sizes than a thread keeps fonts for, so that every
// thread makes fonts all the time.
constexpr int kSizedLetters = 10;

// The sample sheet with its text and QR Code from a CSV line, its EAN-13
// a serial, page numbers, a text header and a row of letters of growing
// sizes.
document::LabelDocument batchLabel(const std::string& csv) {
  {
    std::ofstream out(csv);
    for (int n = 1; n <= kLabels; ++n) out << itemText(n) << ',' << itemUrl(n) << '\n';
  }
  document::LabelDocument doc = test::sampleSheetLabel(kLabels);
  doc.objectList.push_back(test::csvSourceObject(platform::gbk(kSource), csv, kLabels));
  for (document::LayerEntry& entry : doc.objectList) {
    const auto type = static_cast<ObjectType>(entry.object.objectType);
    if (type == ObjectType::Text) test::bindToField(entry, platform::gbk(kSource), 1);
    if (type == ObjectType::Code2D) test::bindToField(entry, platform::gbk(kSource), 2);
  }
  for (int i = 0; i < kSizedLetters; ++i) {
    const float x = 300.0f + 520.0f * static_cast<float>(i);
    document::LayerEntry letter =
        test::textObject(std::string(1, static_cast<char>('A' + i)), x, 2900, x + 500, 3800);
    letter.object.text->font.size = letter.object.text->fontSize = 5 + i;
    doc.objectList.push_back(letter);
  }
  auto& s = doc.labelSettings;
  s.printHeader = 1;
  s.header.kind = static_cast<std::int32_t>(document::HeaderKind::Text);
  s.header.text = kHeader;
  s.header.font.face = "Arial";
  s.header.font.size = 10;
  s.header.alignment = 1;
  s.header.topMargin = 1.0f;
  return doc;
}

struct PrintedRun {
  PrintCommandResult result;
  std::string pdf;
};

PrintedRun printWith(const std::string& csv, const std::string& pdf, int pageWorkers) {
  document::LabelDocument doc = batchLabel(csv);
  PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = pdf;
  options.hooks.pageWorkers = pageWorkers;
  return {runPrintCommand(doc, options), pdf};
}

// The symbols of one label of a page, decoded.
struct LabelCodes {
  ::qb::test::Decoded ean, qr;
};

LabelCodes decodeLabel(const QImage& page, int slot) {
  const SlotPosition p = slotPosition(printEngine().layout(), slot / 3, slot % 3);
  const QImage ean = test::cropMm100(page, p.x, p.y + test::kEanY1 - 300, p.x + test::kQrX1 - 50, p.y + 4000);
  const QImage qr =
      test::cropMm100(page, p.x + test::kQrX1 - 200, p.y + test::kQrY1 - 200, p.x + 6000, p.y + 3900);
  return {::qb::test::decodeImage(ean, {.format = "EAN13", .characterSet = {}}),
          ::qb::test::decodeImage(qr, {.format = "QRCode", .characterSet = {}})};
}

TEST(PrintParallelPages, WorkersPrintEveryPageAsTheJobsOwnThreadDoes) {
  QTemporaryDir dir;
  const std::string csv = dir.filePath("items.csv").toStdString();
  const PrintedRun alone = printWith(csv, dir.filePath("alone.pdf").toStdString(), 0);
  const PrintedRun workers = printWith(csv, dir.filePath("workers.pdf").toStdString(), 3);
  for (const PrintedRun* run : {&alone, &workers}) {
    ASSERT_TRUE(run->result.printed) << run->result.refusal;
    EXPECT_EQ(run->result.job.labelsDrawn, kLabels);
  }
  const test::PdfInfo info = test::pdfInfo(workers.pdf);
  if (!info.ran) GTEST_SKIP() << "poppler-utils is not installed";
  ASSERT_EQ(info.pages, kPages);
  ASSERT_EQ(test::pdfInfo(alone.pdf).pages, kPages);
  int label = 0;
  for (int page = 1; page <= kPages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const QImage drawnAlone = test::rasterPage(alone.pdf, page);
    const QImage drawnByWorkers = test::rasterPage(workers.pdf, page);
    ASSERT_FALSE(drawnByWorkers.isNull());
    EXPECT_TRUE(drawnByWorkers == drawnAlone) << "the page images differ";
    const std::string text = test::pageText(workers.pdf, page);
    EXPECT_EQ(text, test::pageText(alone.pdf, page));
    EXPECT_NE(text.find(kHeader), std::string::npos);
    EXPECT_NE(text.find(std::to_string(page)), std::string::npos);
    for (int slot = 0; slot < 21 && label < kLabels; ++slot) {
      ++label;
      SCOPED_TRACE("label " + std::to_string(label));
      EXPECT_NE(text.find(itemText(label)), std::string::npos);
      const LabelCodes codes = decodeLabel(drawnByWorkers, slot);
      ASSERT_TRUE(codes.ean.ok) << codes.ean.error;
      EXPECT_EQ(codes.ean.text, serialEan(label));
      ASSERT_TRUE(codes.qr.ok) << codes.qr.error;
      EXPECT_EQ(codes.qr.text, itemUrl(label));
    }
  }
  EXPECT_EQ(label, kLabels);
}

// The disk fills up while workers draw: the job fails, says why, and
// leaves nothing of its file.
TEST(PrintParallelPages, AFullDiskEndsTheJobAndLeavesNothing) {
  ::qb::test::SmallFileSystem disk(1 << 20);
  if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
  ASSERT_TRUE(disk.fillLeaving(16 << 10));
  QTemporaryDir dir;
  const PrintedRun run =
      printWith(dir.filePath("items.csv").toStdString(), (disk.root() / "full.pdf").string(), 3);
  EXPECT_FALSE(run.result.printed);
  EXPECT_EQ(run.result.job.end, JobEnd::Failed);
  EXPECT_NE(run.result.job.error.find("could not be written"), std::string::npos) << run.result.job.error;
  for (const auto& entry : std::filesystem::directory_iterator(disk.root()))
    EXPECT_EQ(entry.path().filename(), "filler") << entry.path();
}

}  // namespace
}  // namespace qb::print
