// `quilbar -Print` on labels whose data files are not what they claim: a
// named pipe under a data file's name, a workbook whose DIMENSIONS record
// claims a grid far beyond what the file holds, and a DBF table in a folder
// of large tables printed from the end of its range. Each run ends by
// itself, prints nothing where its source does not read (exit 2, the
// kind's message), and takes memory in proportion to what it reads.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/label_document.h"
#include "platform/files.h"
#include "print/run/print_mode.h"
#include "support/bounded_print_runs.h"
#include "support/data_labels.h"
#include "support/source_tree.h"

namespace fs = std::filesystem;
using qb::apptest::ProgramRun;
using qb::document::DataSourceDef;
using qb::document::DataSourceKind;
using qb::print::test::labelWithSource;

namespace {

class PrintModeSources : public qb::apptest::BoundedPrintRuns {
 protected:
  PrintModeSources() : BoundedPrintRuns(QB_QUILBAR_PROGRAM) {}
  void SetUp() override {
    BoundedPrintRuns::SetUp();
    ASSERT_TRUE(data.isValid());
  }
  fs::path dataFile(const std::string& name) const { return fs::path(data.path().toStdString()) / name; }

  QTemporaryDir data;
};

// A DBF table of one one-byte field "n" whose records hold the digits of
// their number's last place, written byte for byte: `records` records of
// two bytes (the deletion flag and the field).
void writeTinyDbf(const fs::path& file, std::uint32_t records) {
  std::string header(32, '\0');
  header[0] = 0x03;
  header[1] = 124;
  header[2] = header[3] = 1;
  for (int i = 0; i < 4; ++i) header[4 + i] = static_cast<char>((records >> (8 * i)) & 0xFF);
  const std::uint16_t headerLength = 32 + 32 + 1, recordLength = 2;
  header[8] = static_cast<char>(headerLength & 0xFF);
  header[9] = static_cast<char>(headerLength >> 8);
  header[10] = static_cast<char>(recordLength);
  std::string field(32, '\0');
  field[0] = 'n';
  field[11] = 'C';
  field[16] = 1;
  std::string bytes = header + field + "\r";
  bytes.reserve(bytes.size() + 2 * std::size_t{records} + 1);
  for (std::uint32_t r = 1; r <= records; ++r) {
    bytes += ' ';
    bytes += static_cast<char>('0' + r % 10);
  }
  bytes += '\x1a';
  ASSERT_TRUE(qb::platform::writeWholeFile(file, bytes));
}

}  // namespace

// A named pipe under the data file's name of each kind that reads a file:
// refused at once with the kind's message, nothing printed.
TEST_F(PrintModeSources, ANamedPipeIsRefusedAtOnce) {
  const struct {
    const char* name;
    DataSourceKind kind;
    const char* file;
    std::function<void(DataSourceDef&, const std::string&)> fill;
  } cases[] = {
      {"CSV", DataSourceKind::TextFile, "rows.csv", [](auto& def, auto& path) { def.textFile.path = path; }},
      {"Excel 97-2003", DataSourceKind::Excel, "goods.xls",
       [](auto& def, auto& path) {
         def.excel.path = path;
         def.excel.sheetNumber = "1";
         def.excel.range = "1-2";
       }},
      {"Excel 2007", DataSourceKind::Excel, "goods.xlsx",
       [](auto& def, auto& path) {
         def.excel.path = path;
         def.excel.sheetNumber = "1";
         def.excel.range = "1-2";
       }},
      {"Access", DataSourceKind::Access, "goods.mdb",
       [](auto& def, auto& path) {
         def.access.path = path;
         def.access.range = "1-2";
       }},
      {"SQLite", DataSourceKind::Sqlite, "items.db",
       [](auto& def, auto& path) {
         def.sqlite.path = path;
         def.sqlite.table = "items";
       }},
      {"EDB", DataSourceKind::Edb, "items.edb", [](auto& def, auto& path) { def.edb.path = path; }},
      {"DBF", DataSourceKind::Dbf, "goods.dbf",
       [](auto& def, auto& path) {
         def.dbf.path = path;
         def.dbf.range = "1-2";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path pipe = dataFile(c.file);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string path = pipe.string();
    const std::string label = save(labelWithSource(
                                       c.kind, [&](DataSourceDef& def) { c.fill(def, path); }, 1),
                                   "pipe.qbx");
    const ProgramRun run = program.printMode(label, {}, std::chrono::seconds(20));
    report(std::string("pipe_") + c.file, run, 0);
    EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << said(run);
    EXPECT_TRUE(program.pdfFolderEntries().isEmpty()) << said(run);
    fs::remove(pipe);
  }
}

// The sample workbook with its sheet's DIMENSIONS record claiming 65,536
// rows of 256 columns (and the largest count the record can hold): the
// source is refused as a workbook that does not read, and the run, its
// reader's child included, stays within twenty times the file over the
// program's own floor.
TEST_F(PrintModeSources, AWorkbookWhoseDimensionsLieIsRefusedWithinItsBound) {
  const std::optional<std::string> sound =
      qb::platform::readWholeFile(fs::path(QB_TEST_DATA) / "kinds" / "goods.xls");
  ASSERT_TRUE(sound);
  // BIFF8 DIMENSIONS: type 0x0200, length 14, first row, last row + 1 (32
  // bits each), first column, last column + 1 (16 bits each).
  const std::string record("\x00\x02\x0e\x00", 4);
  const std::size_t at = sound->find(record);
  ASSERT_NE(at, std::string::npos);
  const long floor = floorKb();
  const struct {
    const char* name;
    std::uint32_t rows;
    std::uint16_t columns;
  } cases[] = {
      {"65,536 x 256", 65536, 256}, {"2^32 - 1 x 256", 0xFFFFFFFF, 256}, {"2^28 x 16", 1u << 28, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string lying = *sound;
    for (int i = 0; i < 4; ++i) lying[at + 8 + i] = static_cast<char>((c.rows >> (8 * i)) & 0xFF);
    lying[at + 14] = static_cast<char>(c.columns & 0xFF);
    lying[at + 15] = static_cast<char>(c.columns >> 8);
    const fs::path workbook = dataFile("lying.xls");
    ASSERT_TRUE(qb::platform::writeWholeFile(workbook, lying));
    const std::string label = save(labelWithSource(
                                       DataSourceKind::Excel,
                                       [&](DataSourceDef& def) {
                                         def.excel.path = workbook.string();
                                         def.excel.sheetNumber = "1";
                                         def.excel.range = "1-2";
                                       },
                                       1),
                                   "lying.qbx");
    const ProgramRun run = program.printMode(label, {}, std::chrono::seconds(30));
    report(std::string("lying_") + std::to_string(c.rows), run, floor);
    EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << said(run);
    EXPECT_TRUE(program.pdfFolderEntries().isEmpty()) << said(run);
    EXPECT_LT(run.peakResidentKb - floor, 20 * static_cast<long>(lying.size()) / 1024 + 16 * 1024);
  }
}

// A DBF table of eight million records beside three as large: the end of
// its range and its start print, each reading only the named table and
// only as far as its range, in a fraction of what the tables would take
// in memory.
TEST_F(PrintModeSources, ADbfSourceReadsOnlyItsTableAndItsRange) {
  constexpr std::uint32_t kRecords = 8'000'000;
  for (const char* other : {"a.dbf", "b.dbf", "c.dbf"}) writeTinyDbf(dataFile(other), kRecords);
  const fs::path table = dataFile("goods.dbf");
  writeTinyDbf(table, kRecords);
  const long floor = floorKb();
  const struct {
    const char* name;
    const char* range;
  } cases[] = {{"the last three records", "7999998-8000000"}, {"the first three", "1-3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    qb::document::LabelDocument doc = labelWithSource(
        DataSourceKind::Dbf,
        [&](DataSourceDef& def) {
          def.dbf.path = table.string();
          def.dbf.range = c.range;
          def.recordCount = 3;
        },
        0);
    doc.labelSettings.labelQuantity = 3;
    const ProgramRun run = program.printMode(save(doc, "dbf.qbx"), {}, std::chrono::seconds(60));
    report(std::string("dbf_") + c.range, run, floor);
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
    EXPECT_EQ(program.pdfFiles().size(), 1) << said(run);
    EXPECT_LT(run.peakResidentKb - floor, 20 * static_cast<long>(fs::file_size(table)) / 1024);
    clearPdfs();
  }
}

// A CSV of 2,000 rows whose row 500 opens a quote it never closes, as a
// hand-edited export does: the whole job is refused (exit 2), naming the
// line, and nothing is said to be printed, whether the rest of the file is
// small or larger than the line bound.
TEST_F(PrintModeSources, AQuoteLeftOpenInACsvPrintsNothing) {
  for (const std::size_t tail : {std::size_t{0}, std::size_t{1200 * 1024}}) {
    SCOPED_TRACE(tail);
    std::string text;
    for (int n = 1; n <= 2000; ++n)
      text += n == 500 ? std::string("R500,\"stray start,500\r\n") : "R" + std::to_string(n) + ",x\r\n";
    text += std::string(tail, 'y');
    const fs::path csv = dataFile("rows.csv");
    ASSERT_TRUE(qb::platform::writeWholeFile(csv, text));
    const std::string label = save(labelWithSource(
                                       DataSourceKind::TextFile,
                                       [&](DataSourceDef& def) {
                                         def.textFile.path = csv.string();
                                         def.textFile.separator = ",";
                                         def.textFile.separatorCode = 3;
                                       },
                                       1),
                                   "quote.qbx");
    const ProgramRun run = program.printMode(label, {}, std::chrono::seconds(60));
    EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << said(run);
    EXPECT_TRUE(run.standardError.contains(
        QString::fromUtf8("文本文件“rows.csv”第 500 行的引号到文件末尾也没有结束，文件没有读入")))
        << said(run);
    EXPECT_TRUE(qb::apptest::printedTo(run).isEmpty()) << said(run);
    EXPECT_TRUE(program.pdfFolderEntries().isEmpty()) << said(run);
  }
}
