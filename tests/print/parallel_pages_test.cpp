// A long job's pages drawn on worker threads print exactly as the job's own
// thread draws them, for every output and kind of job: the same page images
// and texts, serials, records, page numbers and headers on every page,
// every symbol decoding to its label's data; and a job that fails while
// workers draw ends as it ends on one thread.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "document/content_modes.h"
#include "document/label_object.h"
#include "file/label_file_reader.h"
#include "platform/paths.h"
#include "platform/print/printer.h"
#include "platform/text.h"
#include "print/images/document_images.h"
#include "print/run/input_print.h"
#include "print/run/print_command.h"
#include "support/data_labels.h"
#include "support/decode.h"
#include "support/header_labels.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"
#include "support/small_file_system.h"
#include "support/source_tree.h"

namespace qb::print {
namespace {

using document::ObjectType;

constexpr int kPerPage = 21;
const char kHeader[] = "Quilbar batch";
const std::string kSource = platform::gbk("数据源1");

std::string itemText(int n) { return "Item " + std::to_string(n); }
std::string itemUrl(int n) { return "https://quilbar.example/item/" + std::to_string(n); }
const char kTypedUrl[] = "https://quilbar.example/typed";

// The EAN-13 of the serial's n-th value (from 1): the serial that starts at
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

// The sample sheet of `labels` labels with its text and QR Code from a CSV
// line of `csv` (written with `rows` lines), its EAN-13 a serial, page
// numbers, a text header and a row of letters of growing sizes.
document::LabelDocument batchLabel(const std::string& csv, int labels, int rows) {
  {
    std::ofstream out(csv);
    for (int n = 1; n <= rows; ++n) out << itemText(n) << ',' << itemUrl(n) << '\n';
  }
  document::LabelDocument doc = test::sampleSheetLabel(labels);
  doc.objectList.push_back(test::csvSourceObject(kSource, csv, rows));
  for (document::LayerEntry& entry : doc.objectList) {
    const ObjectType type = entry.object.objectType();
    if (type == ObjectType::Text) test::bindToField(entry, kSource, 1);
    if (type == ObjectType::Code2D) test::bindToField(entry, kSource, 2);
  }
  for (int i = 0; i < kSizedLetters; ++i) {
    const float x = 300.0f + 520.0f * static_cast<float>(i);
    document::LayerEntry letter =
        test::textObject(std::string(1, static_cast<char>('A' + i)), x, 2900, x + 500, 3800);
    letter.object.text().font.size = letter.object.text().fontSize = 5 + i;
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

int objectIndexOf(const document::LabelDocument& doc, ObjectType type) {
  for (size_t i = 0; i < doc.objectList.size(); ++i)
    if (doc.objectList[i].object.objectType() == type) return static_cast<int>(i) + 1;
  return 0;
}

// The batch with a header of the design's own: a text of the record's URL
// (from a source of its own) above the labels, each page showing the record of its own number; the
// page numbers marked with the first and the last label's text; every
// label printed twice from the fifth slot on.
document::LabelDocument designHeaderLabel(const std::string& csv, int labels) {
  document::LabelDocument doc = batchLabel(csv, labels, labels);
  // The header reads a source of its own.
  const std::string headerSource = platform::gbk("页眉数据");
  doc.objectList.push_back(test::csvSourceObject(headerSource, csv, labels));
  document::LayerEntry header = test::textObject("", 0, 0, 9000, 600);
  header.name = platform::gbk("页眉网址");
  test::bindToField(header, headerSource, 2);
  doc.objectList.push_back(header);
  auto& s = doc.labelSettings;
  s.header.kind = static_cast<std::int32_t>(document::HeaderKind::Graphic);
  s.header.graphicName = header.name;
  s.header.topMargin = 0.5f;
  // The page numbers top right, clear of the labels' texts; the header
  // top left.
  s.header.alignment = 0;
  s.pageNumbers.position = 1;
  s.pageNumbers.alignment = 2;
  s.pageNumbers.productionMark = 1;
  s.pageNumbers.connector = "~";
  s.pageNumbers.markObjectIndex = objectIndexOf(doc, ObjectType::Text);
  s.quantity.copiesPerLabel = 2;
  s.startPosition = 5;
  return doc;
}

// The shipped label that prints its header from the shipped header file,
// as many labels as `labels`, one to a page.
document::LabelDocument headerFileLabel(int labels) {
  document::LabelDocument doc;
  std::string path = (std::filesystem::path(QB_SOURCE_DIR) / "examples" / "header-labels.qbx").string();
  EXPECT_TRUE(file::openLabelFile(path, doc, {}).opened);
  // Opened as the program opens a label: its header file is found beside it.
  doc.currentFilePath = platform::fromNativePath(path);
  doc.labelSettings.labelQuantity = labels;
  return doc;
}

// The batch whose QR Code is typed in at print time (the label holds
// kTypedUrl as its value), its texts from `labels` records.
document::LabelDocument typedLabel(const std::string& csv, int labels) {
  document::LabelDocument doc = batchLabel(csv, labels, labels);
  auto& qr = doc.objectList[static_cast<size_t>(objectIndexOf(doc, ObjectType::Code2D) - 1)].object.code2d();
  qr.contentMode = static_cast<int>(document::Code2DContentMode::InputAtPrint);
  qr.inputPrompt.prompt = platform::gbk("网址:");
  qr.inputPrompt.typedValue = kTypedUrl;
  return doc;
}

// The input-and-print window of two cycles, each answered with the value
// the label holds, as `-Print` prints it: the first keeps the window
// showing, so that the second goes on inside the page the first left.
class TwoCycles : public InputAtPrint {
 public:
  bool askForInput(document::LabelDocument& document, const std::vector<InputPrompt>& prompts) override {
    InputPrintController controller(document, prompts, state_);
    ++cycles_;
    controller.print({controller.initialValues(), cycles_ == 1, false, "1"});
    return true;
  }
  InputPrintState& state() override { return state_; }

 private:
  int cycles_ = 0;
  InputPrintState state_;
};

enum class Output { Pdf, Images };

// What a job printed: every page as an image at 300 dpi, in order over its
// documents, with its text (PDF) or its file's bytes (page images), and
// the layout its run placed the labels by.
struct Printed {
  bool printed = false;
  PageLayout layout;
  std::string said;
  std::vector<QImage> pages;
  std::vector<std::string> texts;
  std::vector<QByteArray> files;
  std::vector<std::string> pdfs;
};

struct JobKind {
  const char* name;
  Output output;
  int pages;
  std::function<document::LabelDocument(const std::string& csv)> label;
  // Checks the pages the workers printed (page `page` from 1 of a run laid
  // out by `layout`, its image and its text).
  std::function<void(const PageLayout& layout, int page, const QImage& image, const std::string& text)> check;
  bool typed = false;       // answered in the input-and-print window
  bool headerFile = false;  // its header copies decode from the page
};

Printed printPdf(PrintRun& run, document::LabelDocument& doc, const std::string& pdf, int workers,
                 bool typed) {
  PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = pdf;
  options.hooks.pageWorkers = workers;
  std::string told;
  options.message = [&told](const std::string& text) { told += platform::gbkToUtf8(text); };
  TwoCycles input;
  if (typed) options.hooks.input = &input;
  render::DesignContext design{doc};
  const PrintCommandResult result = runPrintCommand(run, design, options);
  Printed printed;
  printed.printed = result.printed;
  printed.layout = run.layout();
  printed.said = told + platform::gbkToUtf8(result.job.error);
  for (const std::filesystem::path& file : result.pdfFiles) {
    printed.pdfs.push_back(file.string());
    int page = 0;
    for (QImage& image : test::rasterPages(file.string())) {
      printed.pages.push_back(std::move(image));
      printed.texts.push_back(test::pageText(file.string(), ++page));
    }
  }
  return printed;
}

class Progress : public ImageJobProgress {
 public:
  void processEvents() override {}
  bool cancelled() const override { return false; }
  void pageWritten(std::int64_t) override {}
};

Printed printImages(PrintRun& run, document::LabelDocument& doc, const std::string& folder, int workers) {
  std::filesystem::create_directories(folder);
  render::DesignContext design{doc};
  DocumentImages images(run, design);
  images.pageWorkers = workers;
  PageLayout layout;
  PageCount count;
  Printed printed;
  if (!images.prepareRun(layout, count).prepared()) return printed;
  ImageJobOptions options;
  options.folder = platform::fromNativePath(folder) + "/";
  options.prefix = "page";
  options.formatCode = 1;
  Progress progress;
  const ImageJobResult result = images.printImages(options, progress);
  images.resetRun();
  printed.printed = result.end == ImageJobEnd::Finished && result.failedFiles.empty();
  printed.layout = run.layout();
  for (std::int64_t n = 1; n <= result.pages; ++n) {
    QFile file(QString::fromStdString(folder + "/page" + std::to_string(n) + ".bmp"));
    printed.files.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    printed.pages.push_back(QImage::fromData(printed.files.back(), "BMP"));
    printed.texts.emplace_back();
  }
  return printed;
}

// The symbols of the label in slot `slot` (fill order) of a page.
struct LabelCodes {
  ::qb::test::Decoded ean, qr;
};

LabelCodes decodeLabel(const PageLayout& layout, const QImage& page, int slot) {
  const SlotPosition p = slotPosition(layout, slot / 3, slot % 3);
  const QImage ean = test::cropMm100(page, p.x, p.y + test::kEanY1 - 300, p.x + test::kQrX1 - 50, p.y + 4000);
  const QImage qr =
      test::cropMm100(page, p.x + test::kQrX1 - 200, p.y + test::kQrY1 - 200, p.x + 6000, p.y + 3900);
  return {::qb::test::decodeImage(ean, {.format = "EAN13", .characterSet = {}}),
          ::qb::test::decodeImage(qr, {.format = "QRCode", .characterSet = {}})};
}

// Label `label` (from 1) of the batch printed in slot `slot` of a page.
void expectBatchLabel(const PageLayout& layout, const QImage& page, const std::string& text, int slot,
                      int label, const std::string& url) {
  SCOPED_TRACE("label " + std::to_string(label));
  if (!text.empty()) {
    EXPECT_NE(text.find(itemText(label) + '\n'), std::string::npos);
  }
  const LabelCodes codes = decodeLabel(layout, page, slot);
  ASSERT_TRUE(codes.ean.ok) << codes.ean.error;
  EXPECT_EQ(codes.ean.text, serialEan(label));
  ASSERT_TRUE(codes.qr.ok) << codes.qr.error;
  EXPECT_EQ(codes.qr.text, url);
}

// The batch of 140 labels on seven sheets, the last one short.
void expectBatchPage(const PageLayout& layout, int page, const QImage& image, const std::string& text) {
  if (!text.empty()) {
    EXPECT_NE(text.find(kHeader), std::string::npos);
    EXPECT_NE(text.find(std::to_string(page)), std::string::npos);
  }
  for (int slot = 0; slot < kPerPage && (page - 1) * kPerPage + slot < 140; ++slot) {
    const int label = (page - 1) * kPerPage + slot + 1;
    expectBatchLabel(layout, image, text, slot, label, itemUrl(label));
  }
}

const JobKind kJobs[] = {
    {"a PDF", Output::Pdf, 7, [](const std::string& csv) { return batchLabel(csv, 140, 140); },
     expectBatchPage},
    {"page images", Output::Images, 7, [](const std::string& csv) { return batchLabel(csv, 140, 140); },
     expectBatchPage},
    // 50 labels of two copies from slot 5: 104 slots on five pages.
    {"a header of the design, marked page numbers, copies from slot 5", Output::Pdf, 5,
     [](const std::string& csv) { return designHeaderLabel(csv, 50); },
     [](const PageLayout& layout, int page, const QImage& image, const std::string& text) {
       EXPECT_NE(text.find(itemUrl(page)), std::string::npos) << "the header shows its page's record";
       const int firstSlot = page == 1 ? 4 : 0;
       const int firstCopy = page == 1 ? 0 : (page - 1) * kPerPage - 4;
       const int lastCopy = std::min(99, firstCopy + kPerPage - 1 - firstSlot);
       EXPECT_NE(text.find(itemText(firstCopy / 2 + 1) + "~" + itemText(lastCopy / 2 + 1)), std::string::npos)
           << text;
       for (int copy = firstCopy; copy <= lastCopy; ++copy)
         expectBatchLabel(layout, image, {}, firstSlot + copy - firstCopy, copy / 2 + 1,
                          itemUrl(copy / 2 + 1));
     }},
    {"a header file", Output::Pdf, 6, [](const std::string&) { return headerFileLabel(6); },
     [](const PageLayout&, int page, const QImage&, const std::string& text) {
       char serial[16];
       std::snprintf(serial, sizeof serial, "%03d", 2 * page - 1);
       EXPECT_NE(text.find(serial), std::string::npos) << text;
     },
     false, true},
    // Two documents of 90 labels: the second goes on at slot 7 of the sheet.
    {"input at print time in two cycles", Output::Pdf, 10,
     [](const std::string& csv) { return typedLabel(csv, 90); },
     [](const PageLayout& layout, int page, const QImage& image, const std::string& text) {
       const int firstSlot = page == 6 ? 6 : 0;
       const int before =
           page <= 5 ? (page - 1) * kPerPage : 90 + (page == 6 ? 0 : (page - 6) * kPerPage - 6);
       const int cycleEnd = page <= 5 ? 90 : 180;
       for (int slot = firstSlot; slot < kPerPage && before + slot - firstSlot < cycleEnd; ++slot) {
         const int label = before + slot - firstSlot + 1;
         // The second cycle's labels have no record left: their texts stay empty.
         expectBatchLabel(layout, image, label <= 90 ? text : std::string(), slot, label, kTypedUrl);
       }
     },
     true},
};

TEST(PrintParallelPages, WorkersPrintEveryPageAsTheJobsOwnThreadDoes) {
  for (const JobKind& job : kJobs) {
    SCOPED_TRACE(job.name);
    QTemporaryDir dir;
    const std::string csv = dir.filePath("items.csv").toStdString();
    std::map<int, Printed> runs;
    for (int workers : {0, 3}) {
      document::LabelDocument doc = job.label(csv);
      const std::string name = dir.filePath("w" + QString::number(workers)).toStdString();
      PrintRun run;
      runs[workers] = job.output == Output::Pdf ? printPdf(run, doc, name + ".pdf", workers, job.typed)
                                                : printImages(run, doc, name, workers);
      ASSERT_TRUE(runs[workers].printed) << runs[workers].said;
    }
    const Printed& alone = runs[0];
    const Printed& workers = runs[3];
    if (job.output == Output::Pdf && !test::pdfInfo(workers.pdfs.front()).ran)
      GTEST_SKIP() << "poppler-utils is not installed";
    ASSERT_EQ(workers.pages.size(), static_cast<size_t>(job.pages));
    ASSERT_EQ(alone.pages.size(), workers.pages.size());
    EXPECT_EQ(alone.files, workers.files) << "the image files differ";
    for (int page = 1; page <= job.pages; ++page) {
      SCOPED_TRACE("page " + std::to_string(page));
      const size_t i = static_cast<size_t>(page - 1);
      ASSERT_FALSE(workers.pages[i].isNull());
      EXPECT_TRUE(workers.pages[i] == alone.pages[i]) << "the page images differ";
      EXPECT_EQ(workers.texts[i], alone.texts[i]);
      job.check(workers.layout, page, workers.pages[i], workers.texts[i]);
    }
    // The header file's copies: its serial text and its EAN-13 on every page.
    if (job.headerFile) test::expectHeaderCopies(workers.pdfs.front(), job.pages);
  }
}

// The disk fills up while workers draw: the job fails, says why, and
// leaves nothing of its file; page images that find no room are told.
TEST(PrintParallelPages, AFullDiskEndsTheJobAndLeavesNothing) {
  ::qb::test::SmallFileSystem disk(1 << 20);
  if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
  ASSERT_TRUE(disk.fillLeaving(16 << 10));
  QTemporaryDir dir;
  document::LabelDocument doc = batchLabel(dir.filePath("items.csv").toStdString(), 140, 140);
  PrintRun run;
  const Printed pdf = printPdf(run, doc, (disk.root() / "full.pdf").string(), 3, false);
  EXPECT_FALSE(pdf.printed);
  EXPECT_NE(pdf.said.find("无法写入"), std::string::npos) << pdf.said;
  for (const auto& entry : std::filesystem::directory_iterator(disk.root()))
    EXPECT_EQ(entry.path().filename(), "filler") << entry.path();

  ASSERT_TRUE(disk.fillLeaving(0));
  render::DesignContext design{doc};
  DocumentImages images(run, design);
  images.pageWorkers = 3;
  PageLayout layout;
  PageCount count;
  ASSERT_TRUE(images.prepareRun(layout, count).prepared());
  ImageJobOptions options;
  options.folder = platform::fromNativePath(disk.root()) + "/";
  options.prefix = "page";
  Progress progress;
  const ImageJobResult result = images.printImages(options, progress);
  images.resetRun();
  EXPECT_EQ(result.end, ImageJobEnd::Finished);
  EXPECT_EQ(result.failedFiles.size(), 7u);
  EXPECT_FALSE(result.failureReason.empty());
  for (const auto& entry : std::filesystem::directory_iterator(disk.root()))
    EXPECT_EQ(entry.path().filename(), "filler") << entry.path();
}

// The stop button as the 50th label comes: the pages drawn so far are
// printed, the last one as far as it got, with workers as on the job's own
// thread.
TEST(PrintParallelPages, TheStopButtonPrintsWhatWasDrawnAsOnOneThread) {
  QTemporaryDir dir;
  std::map<int, std::vector<QImage>> pages;
  PrintRun run;
  for (int workers : {0, 3}) {
    SCOPED_TRACE(std::to_string(workers) + " workers");
    document::LabelDocument doc = batchLabel(dir.filePath("items.csv").toStdString(), 140, 140);
    PrintCommandOptions options;
    options.printerName = platform::gdi::kBuiltInPdfPrinter;
    options.pdfFile = dir.filePath("stopped-" + QString::number(workers) + ".pdf").toStdString();
    options.hooks.pageWorkers = workers;
    options.hooks.stopRequested = [&run] { return run.labelNumber() == 50; };
    render::DesignContext design{doc};
    const PrintCommandResult result = runPrintCommand(run, design, options);
    EXPECT_EQ(result.job.end, JobEnd::Stopped);
    ASSERT_EQ(result.pdfFiles.size(), 1u);
    pages[workers] = test::rasterPages(result.pdfFiles.front().string());
  }
  if (pages[3].empty()) GTEST_SKIP() << "poppler-utils is not installed";
  ASSERT_EQ(pages[3].size(), 3u);
  ASSERT_EQ(pages[0].size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(pages[3][i] == pages[0][i]) << "page " << i + 1;
  // Labels 43 to 49 on the last page, its other slots empty.
  expectBatchLabel(run.layout(), pages[3][2], {}, 6, 49, itemUrl(49));
  const SlotPosition empty = slotPosition(run.layout(), 7 / 3, 7 % 3);
  EXPECT_LT(test::darkShare(pages[3][2], empty.x, empty.y, empty.x + 6000, empty.y + 4000), 0.001);
}

// Pictures named by the records: labels 81 and 100 name files that do not
// read, the others none. The run's message names the first of them,
// whichever page a worker finishes first.
TEST(PrintParallelPages, TheMissingPictureMessageFollowsThePageOrder) {
  QTemporaryDir dir;
  const std::string csv = dir.filePath("items.csv").toStdString();
  const auto picture = [&](int n) {
    return n == 81 || n == 100 ? dir.filePath("p" + QString::number(n) + ".png").toStdString()
                               : std::string();
  };
  for (int n : {81, 100}) std::ofstream(picture(n)) << "not a picture";
  for (int workers : {0, 3}) {
    SCOPED_TRACE(std::to_string(workers) + " workers");
    document::LabelDocument doc = batchLabel(csv, 140, 140);
    {
      std::ofstream out(csv);
      for (int n = 1; n <= 140; ++n) out << itemText(n) << ',' << itemUrl(n) << ',' << picture(n) << '\n';
    }
    document::LayerEntry named;
    named.object.setKind(ObjectType::Picture);
    named.object.points = {document::DocPoint{5000, 200}, document::DocPoint{5800, 800}};
    named.object.picture().sourceKind = static_cast<std::int32_t>(document::PictureSourceKind::SourceField);
    named.object.picture().sourceName = kSource;
    named.object.picture().fieldNumber = 3;
    doc.objectList.push_back(named);
    std::vector<std::string> shown;
    PrintRun run;
    run.setMissingPictureSink([&](const std::string& path) { shown.push_back(path); });
    const Printed printed = printPdf(run, doc, dir.filePath("pictures.pdf").toStdString(), workers, false);
    EXPECT_TRUE(printed.printed) << printed.said;
    EXPECT_EQ(shown, std::vector<std::string>{platform::fromNativePath(picture(81))});
  }
}

// The CSV goes away after the 60th label: the PDF is not printed and says
// why, and of the page images those before the page that found it stay;
// with workers as on the job's own thread.
TEST(PrintParallelPages, ASourceFailingMidRunEndsTheJobAsOnOneThread) {
  const std::string gone = platform::gbk("连接TXT文件失败！");
  for (int workers : {0, 3}) {
    SCOPED_TRACE(std::to_string(workers) + " workers");
    QTemporaryDir dir;
    const std::string csv = dir.filePath("items.csv").toStdString();
    document::LabelDocument doc = batchLabel(csv, 140, 140);
    PrintRun run;
    PrintCommandOptions options;
    options.printerName = platform::gdi::kBuiltInPdfPrinter;
    options.pdfFile = dir.filePath("gone.pdf").toStdString();
    options.hooks.pageWorkers = workers;
    options.hooks.stopRequested = [&] {
      if (run.labelNumber() > 60) test::dropCsvSource(kSource, csv);
      return false;
    };
    render::DesignContext design{doc};
    const PrintCommandResult result = runPrintCommand(run, design, options);
    EXPECT_EQ(result.job.end, JobEnd::DataStopped);
    EXPECT_EQ(result.job.error, gone);
    EXPECT_TRUE(result.pdfFiles.empty());
    for (const auto& entry : std::filesystem::directory_iterator(dir.path().toStdString()))
      EXPECT_NE(entry.path().extension(), ".pdf") << entry.path();

    document::LabelDocument again = batchLabel(csv, 140, 140);
    render::DesignContext againDesign{again};
    DocumentImages images(run, againDesign);
    images.pageWorkers = workers;
    PageLayout layout;
    PageCount count;
    ASSERT_TRUE(images.prepareRun(layout, count).prepared());
    const std::string folder = dir.filePath("images").toStdString();
    std::filesystem::create_directories(folder);
    ImageJobOptions imageOptions;
    imageOptions.folder = platform::fromNativePath(folder) + "/";
    imageOptions.prefix = "page";
    struct DropAfter60 : Progress {
      const PrintRun* run = nullptr;
      std::string csv;
      void processEvents() override {
        if (run->labelNumber() > 60) test::dropCsvSource(kSource, csv);
      }
    } progress;
    progress.run = &run;
    progress.csv = csv;
    const ImageJobResult written = images.printImages(imageOptions, progress);
    images.resetRun();
    EXPECT_EQ(written.end, ImageJobEnd::Stopped);
    EXPECT_EQ(written.dataMessages, gone);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"page1.bmp", "page2.bmp"}));
  }
}

}  // namespace
}  // namespace qb::print
