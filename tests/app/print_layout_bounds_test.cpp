// Labels whose layout or drawing would grow with what their boxes cannot
// show, through `quilbar -Print` as a script runs it: a vast text, barcode
// data beyond any symbology's practical length, a polygon of millions of
// vertices, and a label of many objects whose names collide. Each run
// prints its peak memory and time.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "document/content_modes.h"
#include "document/label_document.h"
#include "document/object_names.h"
#include "platform/text.h"
#include "print/run/print_mode.h"
#include "support/bounded_print_runs.h"
#include "support/data_labels.h"
#include "support/sample_labels.h"

namespace document = qb::document;
namespace ptest = qb::print::test;
using qb::apptest::ProgramRun;
using qb::platform::gbk;

namespace {

class PrintLayoutBounds : public qb::apptest::BoundedPrintRuns {
 protected:
  PrintLayoutBounds() : BoundedPrintRuns(QB_QUILBAR_PROGRAM) {}
};

// A text of 20 MB in a box that shows a few dozen characters, in each
// alignment: it prints, and the program holds the text's copies, not a
// layout of every character.
TEST_F(PrintLayoutBounds, AVastTextIsLaidOutOnlyAsFarAsItShows) {
  const long floor = floorKb();
  const std::size_t size = 20u << 20;
  std::string text = "START";
  text.reserve(size + 8);
  while (text.size() < size) text += gbk("条码");
  text += "END";
  for (int alignment : {0, 1, 2}) {
    SCOPED_TRACE(alignment);
    document::LabelDocument doc = frameOnly();
    document::LayerEntry entry = ptest::textObject(text, 300, 1000, 5600, 1600);
    entry.name = gbk("文本1");
    entry.object.text().printAlignment = alignment;
    doc.objectList.push_back(entry);
    const ProgramRun run = program.printMode(save(doc, "vast-text.qbx"));
    report("text_20mb_alignment_" + std::to_string(alignment), run, floor);
    ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
    EXPECT_EQ(program.pdfFiles().size(), 1);
    // The label file, the document and the label's computed text each hold
    // it once; a layout of every character took ten times as much again.
    EXPECT_LE(run.peakResidentKb - floor, static_cast<long>(size / 1024 * 8))
        << "peak " << run.peakResidentKb << " KB";
    clearPdfs();
  }
}

// Barcode data far beyond what a symbol carries fails the data check: the
// job ends naming the object, and nothing is printed. Data at the length a
// reader takes still prints.
TEST_F(PrintLayoutBounds, BarcodeDataBeyondAPracticalLengthIsRefusedNamingTheObject) {
  const long floor = floorKb();
  const struct {
    const char* name;
    std::string data;
    int exitCode;
  } rows[] = {
      {"code128_1mb", std::string(1u << 20, '7'), qb::print::kNothingPrintedExit},
      {"code128_257", std::string(257, 'A'), qb::print::kNothingPrintedExit},
      {"code128_40", std::string(40, 'A'), qb::print::kPrintedExit},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    document::LabelDocument doc = frameOnly();
    document::LayerEntry code = ptest::code128Object();
    code.name = gbk("条码1");
    code.object.points[0] = {300, 200};
    code.object.points[1] = {5700, 1800};
    code.object.barcode().data = row.data;
    code.object.barcode().contentMode = static_cast<int>(document::BarcodeContentMode::Fixed);
    doc.objectList.push_back(code);
    const ProgramRun run = program.printMode(save(doc, std::string(row.name) + ".qbx"));
    report(row.name, run, floor);
    EXPECT_EQ(run.exitCode, row.exitCode) << said(run);
    if (row.exitCode == qb::print::kNothingPrintedExit) {
      EXPECT_NE(said(run).find("条码1"), std::string::npos) << said(run);
      EXPECT_LT(run.standardError.size(), 4096) << "the question shows the start of the data, not all of it";
      EXPECT_TRUE(program.pdfFolderEntries().isEmpty());
    }
    clearPdfs();
  }
}

// A polygon of three million vertices that zigzag within one device pixel
// of each other draws what the device shows of it.
TEST_F(PrintLayoutBounds, APolygonCostsWhatTheDeviceShowsOfIt) {
  const long floor = floorKb();
  document::LabelDocument doc = frameOnly();
  document::LayerEntry polygon;
  polygon.name = gbk("多边形1");
  polygon.object.setKind(document::ObjectType::Polygon);
  polygon.object.points[0] = {1000, 1000};
  polygon.object.points[1] = {3000, 3000};
  auto& vertices = polygon.object.polygon().vertices;
  vertices.clear();
  const int count = 3000000;
  vertices.reserve(count);
  for (int i = 0; i < count; ++i) {
    const float along = 1000.0f + 2000.0f * static_cast<float>(i) / count;
    vertices.push_back({along, (i % 2 == 0) ? 1000.0f : 1001.0f});
  }
  vertices.push_back({3000, 3000});
  polygon.object.polygon().fillColour = 0;
  doc.objectList.push_back(polygon);
  const ProgramRun run = program.printMode(save(doc, "polygon.qbx"));
  report("polygon_3m_vertices", run, floor);
  ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
  // The vertices themselves, in the file and the document: 24 MB each.
  EXPECT_LE(run.peakResidentKb - floor, 96 * 1024) << "peak " << run.peakResidentKb << " KB";
  clearPdfs();
}

// Ten thousand objects whose stored names all come back as one name: each
// is given a fresh number as it is read, in time that does not grow with
// the objects read before it (the run ends well inside its limit).
TEST_F(PrintLayoutBounds, ALabelOfManyCollidingNamesReadsInLinearTime) {
  const long floor = floorKb();
  document::LabelDocument doc = frameOnly();
  const int count = 10000;
  doc.objectList.reserve(count + 1);
  for (int i = 0; i < count; ++i) {
    document::LayerEntry line;
    // Letters before the type's name and number: "a线条7", "b线条7", …
    std::string letters;
    for (int n = i; n > 0 || letters.empty(); n /= 26) letters += static_cast<char>('a' + n % 26);
    line.name = letters + gbk("线条7");
    line.object.setKind(document::ObjectType::Line);
    line.object.points[0] = {100.0f + i % 50, 100};
    line.object.points[1] = {200.0f + i % 50, 200};
    doc.objectList.push_back(line);
  }
  const ProgramRun run = program.printMode(save(doc, "many.qbx"), {}, std::chrono::seconds(100));
  report("objects_10000_colliding", run, floor);
  ASSERT_NE(run.exitCode, -1) << "still reading after 100 s";
  EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
  clearPdfs();
}

// A paragraph of a hundred thousand lines, and one of a hundred thousand
// lone skin tones (one line, a colour picture each, far wider than the
// page): each draws what its page shows, its memory within twenty times
// its file over the same paragraph of one line or one tone (what the
// colour face costs whatever the count), in well under a minute. The tones
// took 300 MB and half a minute: a picture written into the PDF for each,
// and the fonts searched for one cluster of them all.
TEST_F(PrintLayoutBounds, AParagraphCostsWhatItsPageShows) {
  const int count = 100000;
  const auto paragraphLabel = [](std::vector<std::string> lines) {
    document::LabelDocument doc = frameOnly();
    document::LayerEntry entry;
    entry.name = gbk("段落1");
    entry.object.setKind(document::ObjectType::Paragraph);
    entry.object.points[0] = {300, 300};
    entry.object.points[1] = {5700, 3700};
    auto& p = entry.object.paragraph();
    p.backgroundColour = static_cast<std::int32_t>(0xFF000000u);
    p.text.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) p.text += (i ? "\r\n" : "") + lines[i];
    p.lines = std::move(lines);
    doc.objectList.push_back(entry);
    return doc;
  };
  const auto linesOf = [](int n) {
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) lines.push_back(gbk("第") + std::to_string(i + 1) + gbk("行 条码标签"));
    return lines;
  };
  const auto tonesOf = [](int n) {
    std::string tones;
    for (int i = 0; i < n; ++i) tones += gbk("\U0001F3FD");
    return std::vector<std::string>{tones};
  };
  const struct {
    const char* name;
    std::function<std::vector<std::string>(int)> lines;
  } rows[] = {{"lines", linesOf}, {"lone_skin_tones", tonesOf}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const ProgramRun one = program.printMode(save(paragraphLabel(row.lines(1)), "one.qbx"));
    ASSERT_EQ(one.exitCode, qb::print::kPrintedExit) << said(one);
    clearPdfs();
    const std::string path = save(paragraphLabel(row.lines(count)), "many.qbx");
    const auto fileKb = static_cast<long>(std::filesystem::file_size(path) / 1024);
    const ProgramRun run = program.printMode(path, {}, std::chrono::seconds(60));
    report(std::string("paragraph_100000_") + row.name + "_file_" + std::to_string(fileKb) + "_kb", run,
           one.peakResidentKb);
    ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
    EXPECT_LE(run.peakResidentKb - one.peakResidentKb, 20 * fileKb) << "peak " << run.peakResidentKb << " KB";
    clearPdfs();
  }
}

// A label of a hundred thousand objects, written by the label-file writer,
// opened and printed by the program: each object holds only its own kind's
// record, so the run stays within twenty times the file's size. One row of
// lines (the smallest objects a file holds), one of every kind that draws
// without a source.
TEST_F(PrintLayoutBounds, ALabelOfAHundredThousandObjectsLoadsWithinTwentyTimesItsFile) {
  const long floor = floorKb();
  const int count = 100000;
  struct Kind {
    const char* name;
    std::vector<document::ObjectType> types;
  };
  const Kind rows[] = {
      {"lines", {document::ObjectType::Line}},
      {"every_kind",
       {document::ObjectType::Line, document::ObjectType::Circle, document::ObjectType::Rectangle,
        document::ObjectType::FilledRectangle, document::ObjectType::Diamond, document::ObjectType::Paragraph,
        document::ObjectType::Text, document::ObjectType::Curve, document::ObjectType::Polygon,
        document::ObjectType::Barcode, document::ObjectType::Code2D}},
  };
  for (const Kind& row : rows) {
    SCOPED_TRACE(row.name);
    document::LabelDocument doc = frameOnly();
    doc.objectList.reserve(count + 1);
    for (int i = 0; i < count; ++i) {
      const document::ObjectType type = row.types[static_cast<std::size_t>(i) % row.types.size()];
      document::LayerEntry entry;
      entry.name = document::objectTypePrefix(type) + std::to_string(i + 1);
      entry.object.setKind(type);
      entry.object.points[0] = {300.0f + static_cast<float>(i % 40) * 10, 300};
      entry.object.points[1] = {900.0f + static_cast<float>(i % 40) * 10, 700};
      doc.objectList.push_back(std::move(entry));
    }
    const std::string path = save(doc, std::string(row.name) + ".qbx");
    const auto fileKb = static_cast<long>(std::filesystem::file_size(path) / 1024);
    const ProgramRun run = program.printMode(path, {}, std::chrono::seconds(300));
    report(std::string("objects_100000_") + row.name + "_file_" + std::to_string(fileKb) + "_kb", run, floor);
    ASSERT_NE(run.exitCode, -1) << "still reading after 300 s";
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
    EXPECT_LE(run.peakResidentKb - floor, 20 * fileKb) << "peak " << run.peakResidentKb << " KB";
    clearPdfs();
  }
}

}  // namespace
