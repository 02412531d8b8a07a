// Hostile labels and data files through `quilbar -Print`, as a script or
// the quick-print command runs them: a statement stopped by its deadline or
// its result ceiling cancels the job, the ceiling bounds the memory the
// program takes, a label beyond the counts a user can type is refused
// before anything is drawn, and a label finds the files beside it however
// it was named on the command line.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "document/content_modes.h"
#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "print/run/print_mode.h"
#include "support/data_labels.h"
#include "support/decode.h"
#include "support/kind_fixtures.h"
#include "support/pdf_pages.h"
#include "support/print_mode_program.h"
#include "support/sample_labels.h"
#include "support/source_fixtures.h"
#include "support/source_tree.h"

namespace document = qb::document;
namespace fs = std::filesystem;
namespace ptest = qb::print::test;
namespace dtest = qb::data::testing;
using qb::apptest::ProgramRun;
using qb::platform::gbk;

namespace {

// How often `piece` stands in `text`.
int occurrences(const QString& text, const char* piece) {
  return static_cast<int>(text.count(QString::fromUtf8(piece)));
}

std::string said(const ProgramRun& run) { return run.standardError.toStdString(); }

// A statement the deadline stops at its count (it never ends) and one the
// ceiling stops while its rows are read (its count is quick, its rows are
// many): each for one kind of store.
struct LimitCase {
  const char* name;
  std::function<std::optional<document::DataSourceDef>(const fs::path& folder, const std::string& statement)>
      source;
  std::string endless;
  std::string large;
};

std::optional<document::DataSourceDef> sqliteStore(const fs::path& folder, const std::string& statement) {
  const fs::path database = folder / "items.db";
  if (!fs::exists(database)) dtest::makeSqliteDatabase(database, "create table items(n integer);");
  return dtest::sqliteSource(qb::platform::fromNativePath(database), "items", "sql|" + statement);
}

std::optional<document::DataSourceDef> odbcStore(const fs::path& folder, const std::string& statement) {
  const auto sqlite = sqliteStore(folder, statement);
  dtest::registerSqliteOdbcDrivers(folder);
  document::DataSourceDef def;
  def.kind = static_cast<int>(document::DataSourceKind::Custom);
  def.custom.connectionString = "Driver=SQLite3;Database=" + sqlite->sqlite.path + ";";
  def.custom.range = "sql|" + statement;
  def.recordCount = 100;
  return def;
}

std::optional<document::DataSourceDef> mariaDbStore(const fs::path&, const std::string& statement) {
  const std::optional<dtest::MySqlServer> server = dtest::testMySqlServer();
  if (!server) return std::nullopt;
  return dtest::mySqlSource(*server, "mysql", "user", "sql|" + statement);
}

const std::string kEndlessSqlite =
    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT x, x FROM c";
const std::string kLargeSqlite =
    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c WHERE x < 3000000) SELECT x, 'padding' "
    "FROM c";

const LimitCase kLimitCases[] = {
    {"SQLite", sqliteStore, kEndlessSqlite, kLargeSqlite},
    {"ODBC", odbcStore, kEndlessSqlite, kLargeSqlite},
    {"MariaDB", mariaDbStore, "select count(*) from seq_1_to_100000 a, seq_1_to_100000 b",
     "select seq, 'padding' from seq_1_to_3000000"},
};

class PrintBounds : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(labels.isValid()); }

  std::string save(document::LabelDocument doc, const fs::path& path) {
    EXPECT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(path), doc));
    return path.string();
  }
  fs::path labelFolder() const { return labels.path().toStdString(); }

  // The sample label without its codes, one text bound to field `field` of
  // the source, which is the label's only one.
  static document::LabelDocument boundToSource(const document::DataSourceDef& def, int field) {
    document::LabelDocument doc = ptest::sampleSheetLabel(1);
    doc.labelSettings.printPageNumbers = 0;
    doc.objectList.resize(2);
    document::LayerEntry source;
    source.name = gbk("数据源1");
    source.object.setKind(document::ObjectType::DataSource);
    source.object.dataSource() = def;
    doc.objectList.push_back(source);
    document::LayerEntry text = ptest::textObject("", 300, 1000, 5600, 1600);
    text.name = gbk("文本2");
    ptest::bindToField(text, gbk("数据源1"), field);
    doc.objectList.push_back(text);
    return doc;
  }

  // A job that must end with the source's message once and nothing printed.
  void expectCancelled(const ProgramRun& run, const char* message) {
    EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << said(run);
    EXPECT_EQ(occurrences(run.standardError, message), 1) << message << " in " << said(run);
    EXPECT_EQ(occurrences(run.standardError, "数据源1"), 1) << said(run);
    EXPECT_TRUE(program.pdfFolderEntries().isEmpty()) << program.pdfFolderEntries().join(", ").toStdString();
  }

  void expectEveryStoreCancelled(const char* key, const char* value, std::string LimitCase::*statement,
                                 const char* message);

  qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
  QTemporaryDir labels;
};

// Each store's statement under one small limit: the job is cancelled with
// the source's message once. Skipped when the test MariaDB is not there.
void PrintBounds::expectEveryStoreCancelled(const char* key, const char* value,
                                            std::string LimitCase::*statement, const char* message) {
  ASSERT_TRUE(program.setting("Database", key, value));
  int ran = 0;
  for (const LimitCase& c : kLimitCases) {
    const auto def = c.source(labelFolder(), c.*statement);
    if (!def) continue;
    ++ran;
    SCOPED_TRACE(c.name);
    const std::string path =
        save(boundToSource(*def, 1), labelFolder() / (std::string(c.name) + key + ".qbx"));
    expectCancelled(program.printMode(path), message);
  }
  if (ran < 3) GTEST_SKIP() << "no test MariaDB server (test.sh starts one)";
}

TEST_F(PrintBounds, TheDeadlineCancelsTheJobWithTheSourcesMessageOnce) {
  expectEveryStoreCancelled("QueryTimeout", "2", &LimitCase::endless, "查询超过 2 秒");
}

TEST_F(PrintBounds, TheCeilingCancelsTheJobWithTheSourcesMessageOnce) {
  expectEveryStoreCancelled("QueryResultLimit", "4", &LimitCase::large, "查询结果超过 4 MB");
}

// A large result of a server that sends it as fast as it can: the deadline
// holds while the rows arrive, not only while the client waits for one.
// The rows read until the deadline are a part of the result and must not
// print as the whole of it. The result (10 GB) is far more than a server
// sends in the 3 s, and the ceiling (3 GB) above what it sends in them: a
// client that missed its deadline is stopped by the ceiling, with the
// ceiling's message, rather than printing millions of labels.
TEST_F(PrintBounds, TheMariaDbDeadlineHoldsWhileALargeResultArrives) {
  const auto def =
      mariaDbStore(labelFolder(),
                   "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n+1 FROM r WHERE n < 3163) "
                   "SELECT a.n, REPEAT('x', 1000) FROM r a, r b");
  if (!def) GTEST_SKIP() << "no test MariaDB server (test.sh starts one)";
  ASSERT_TRUE(program.setting("Database", "QueryTimeout", "3"));
  ASSERT_TRUE(program.setting("Database", "QueryResultLimit", "3000"));
  const ProgramRun run = program.printMode(save(boundToSource(*def, 1), labelFolder() / "wide.qbx"), {},
                                           std::chrono::seconds(90));
  ASSERT_NE(run.exitCode, -1) << "still running after 90 s with a deadline of 3 s";
  expectCancelled(run, "查询超过 3 秒");
}

// ---- a source that fails during the run --------------------------------

// A store that opens (or not) and a statement the engine fails: for each
// kind the job is cancelled with the source's message once, as it is for a
// store that does not open.
struct FailingSource {
  const char* name;
  std::function<std::optional<document::DataSourceDef>(const fs::path& folder)> source;
  const char* message;  // a piece of what the user is told, once
};

document::DataSourceDef excelSheet(const std::string& path, const std::string& sheet) {
  document::DataSourceDef def;
  def.kind = static_cast<int>(document::DataSourceKind::Excel);
  def.excel.path = path;
  def.excel.sheet = sheet;
  def.excel.allFieldNames = gbk("codequilbar2008名称quilbar2008qtyquilbar2008price");
  def.recordCount = 25;
  return def;
}

// The committed workbook with its sheet's stream position pointing past the
// file: the workbook opens, its sheet does not read.
std::string brokenXls(const fs::path& folder) {
  std::ifstream in(fs::path(QB_TEST_DATA) / "kinds" / "goods.xls", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (std::size_t at = 512; at + 8 <= bytes.size();) {
    const unsigned id = static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                    << 8;
    const unsigned length =
        static_cast<unsigned char>(bytes[at + 2]) | static_cast<unsigned char>(bytes[at + 3]) << 8;
    if (id == 0x0085) {  // BOUNDSHEET: the sheet's BOF position first
      bytes.replace(at + 4, 4, "\xF0\xFF\xFF\x7F", 4);
      break;
    }
    at += 4 + length;
  }
  std::ofstream(folder / "broken.xls", std::ios::binary) << bytes;
  return "broken.xls";
}

const FailingSource kFailingSources[] = {
    {"SQLite table not in the file",
     [](const fs::path& folder) {
       dtest::makeGoodsSqlite(folder / "goods.db");
       return std::optional(dtest::sqliteSource("goods.db", "missing"));
     },
     "no such table"},
    {"xlsx sheet not in the workbook",
     [](const fs::path& folder) {
       dtest::makeGoodsXlsx(folder / "goods.xlsx");
       return std::optional(excelSheet("goods.xlsx", "missing$"));
     },
     "no such table"},
    {"xls sheet not in the workbook",
     [](const fs::path&) {
       return std::optional(excelSheet(std::string(QB_TEST_DATA) + "/kinds/goods.xls", "missing$"));
     },
     "no such table"},
    {"xls whose sheet does not read",
     [](const fs::path& folder) { return std::optional(excelSheet(brokenXls(folder), "goods$")); },
     "连接EXCEL数据表失败！"},
    {"ODBC table not in the database",
     [](const fs::path& folder) {
       dtest::makeGoodsSqlite(folder / "odbc.db");
       dtest::registerSqliteOdbcDrivers(folder);
       document::DataSourceDef def;
       def.kind = static_cast<int>(document::DataSourceKind::Custom);
       def.custom.connectionString = "Driver=SQLite3;Database=" + (folder / "odbc.db").string() + ";";
       def.custom.table = "missing";
       def.recordCount = 25;
       return std::optional(def);
     },
     "no such table"},
    {"DBF table not in the folder",
     [](const fs::path& folder) {
       dtest::makeGoodsDbf(folder / "goods.dbf");
       document::DataSourceDef def;
       def.kind = static_cast<int>(document::DataSourceKind::Dbf);
       def.dbf.path = "missing.dbf";
       def.recordCount = 25;
       return std::optional(def);
     },
     "no such table"},
    {"MariaDB table not in the database",
     [](const fs::path&) -> std::optional<document::DataSourceDef> {
       const std::optional<dtest::MySqlServer> server = dtest::testMySqlServer();
       if (!server) return std::nullopt;
       return dtest::mySqlSource(*server, "mysql", "missing", "", 25);
     },
     "doesn't exist"},
    {"text file that is not there",
     [](const fs::path&) { return std::optional(dtest::textSource("gone.csv", ",", 3)); },
     "连接TXT文件失败！"},
};

TEST_F(PrintBounds, ASourceThatFailsDuringTheRunCancelsTheJob) {
  int ran = 0;
  for (const FailingSource& c : kFailingSources) {
    SCOPED_TRACE(c.name);
    const auto def = c.source(labelFolder());
    if (!def) continue;
    ++ran;
    const std::string path = save(boundToSource(*def, 1), labelFolder() / (std::to_string(ran) + ".qbx"));
    const ProgramRun run = program.printMode(path);
    EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << said(run);
    EXPECT_EQ(occurrences(run.standardError, c.message), 1) << said(run);
    EXPECT_EQ(occurrences(run.standardError, "已打印到"), 0) << said(run);
    EXPECT_TRUE(program.pdfFolderEntries().isEmpty()) << program.pdfFolderEntries().join(", ").toStdString();
    for (const QString& left : program.pdfFolderEntries())
      fs::remove(program.pdfFolder() / left.toStdString());
  }
  if (ran < static_cast<int>(std::size(kFailingSources)))
    GTEST_SKIP() << "no test MariaDB server (test.sh starts one)";
}

// What the program takes for a label that prints one text: the floor the
// memory of the other runs is measured from.
long baselineKb(qb::apptest::PrintModeProgram& program, const fs::path& folder) {
  document::LabelDocument doc = ptest::sampleSheetLabel(1);
  doc.objectList.resize(2);
  const fs::path path = folder / "plain.qbx";
  EXPECT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(path), doc));
  const ProgramRun run = program.printMode(path.string());
  EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
  for (const QString& pdf : program.pdfFiles()) fs::remove(program.pdfFolder() / pdf.toStdString());
  return run.peakResidentKb;
}

// The ceiling counts what the rows hold in memory, not only their bytes: a
// result of small values (fewer rows than a job may print, but many more
// than the ceiling holds) stopped at 64 MB leaves the program within the
// ceiling and a quarter more of its resident size without the statement.
TEST_F(PrintBounds, TheCeilingBoundsTheMemoryTheResultTakes) {
  const long floor = baselineKb(program, labelFolder());
  ASSERT_TRUE(program.setting("Database", "QueryResultLimit", "64"));
  const auto def =
      sqliteStore(labelFolder(),
                  "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c WHERE x < 9000000) "
                  "SELECT x, x FROM c");
  const ProgramRun run = program.printMode(save(boundToSource(*def, 1), labelFolder() / "many.qbx"));
  expectCancelled(run, "查询结果超过 64 MB");
  const long ceilingKb = 64 * 1024;
  RecordProperty("grew_kb", std::to_string(run.peakResidentKb - floor));
  EXPECT_LE(run.peakResidentKb - floor, ceilingKb + ceilingKb / 4)
      << "peak " << run.peakResidentKb << " KB, " << floor << " KB without the statement";
}

// A label claiming more than the print settings window lets a user type
// is refused before anything is drawn, and so is a job of more labels
// than one job may print.
TEST_F(PrintBounds, CountsBeyondWhatAUserCanTypeAreRefused) {
  const struct {
    const char* name;
    void (*claim)(document::LabelSettings&);
    const char* message;
  } claims[] = {
      {"labels", [](document::LabelSettings& s) { s.labelQuantity = 1000000000; },
       "标签数量超出范围（最多 999999）"},
      {"copies", [](document::LabelSettings& s) { s.quantity.copiesPerLabel = 1000000000; },
       "单条复制超出范围（最多 9999）"},
      {"both",
       [](document::LabelSettings& s) {
         s.labelQuantity = 1000000000;
         s.quantity.copiesPerLabel = 1000000000;
       },
       "标签数量超出范围"},
      {"columns",
       [](document::LabelSettings& s) {
         s.autoFit = 0;
         s.columns = 1000000000;
       },
       "打印列数超出范围（最多 999）"},
      {"start", [](document::LabelSettings& s) { s.startPosition = 1000000000; }, "打印起始位置超出范围"},
      {"total",
       [](document::LabelSettings& s) {
         s.labelQuantity = 999999;
         s.quantity.copiesPerLabel = 9999;
       },
       "打印数量无效！"},
  };
  for (const auto& claim : claims) {
    SCOPED_TRACE(claim.name);
    document::LabelDocument doc = ptest::sampleSheetLabel(1);
    claim.claim(doc.labelSettings);
    const ProgramRun run = program.printMode(save(doc, labelFolder() / (std::string(claim.name) + ".qbx")));
    EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << said(run);
    EXPECT_EQ(occurrences(run.standardError, claim.message), 1) << said(run);
    EXPECT_TRUE(program.pdfFolderEntries().isEmpty()) << program.pdfFolderEntries().join(", ").toStdString();
  }
  // At the bounds the counts print.
  document::LabelDocument doc = ptest::sampleSheetLabel(1);
  doc.labelSettings.quantity.copiesPerLabel = 9999;
  doc.labelSettings.startPosition = 21;
  doc.labelSettings.printPageNumbers = 0;
  doc.objectList.resize(1);
  const ProgramRun run = program.printMode(save(doc, labelFolder() / "bounds.qbx"));
  EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
}

// A text source whose first line is 100 MB, in each encoding: the file is
// refused for its line, with the source's message once, and reading it
// takes no more than one and a half times its size.
TEST_F(PrintBounds, AHundredMegabyteLineIsRefusedInProportionToItsSize) {
  const long floor = baselineKb(program, labelFolder());
  const std::size_t size = 100u << 20;
  const struct {
    const char* name;
    std::string mark;
    std::string unit;  // one character, repeated to the size
  } encodings[] = {
      {"utf-8", "\xEF\xBB\xBF", "x"},
      {"gbk", gbk("条码"), gbk("码")},
      {"utf-16", "\xFF\xFE", std::string("x\0", 2)},
  };
  for (const auto& encoding : encodings) {
    SCOPED_TRACE(encoding.name);
    const fs::path csv = labelFolder() / "long.csv";
    {
      std::string bytes = encoding.mark;
      bytes.reserve(size + 16);
      while (bytes.size() < size) bytes += encoding.unit;
      std::ofstream(csv, std::ios::binary) << bytes << "\n";
    }
    document::DataSourceDef def = dtest::textSource("long.csv", ",", 3);
    const ProgramRun run = program.printMode(save(boundToSource(def, 1), labelFolder() / "long.qbx"));
    expectCancelled(run, "第 1 行超过 1024 KB");
    RecordProperty(std::string(encoding.name) + "_grew_kb", std::to_string(run.peakResidentKb - floor));
    EXPECT_LE(run.peakResidentKb - floor, static_cast<long>(size / 1024 * 3 / 2))
        << "peak " << run.peakResidentKb << " KB, " << floor << " KB without the file";
    fs::remove(csv);
  }
}

// ---- paths beside the label ---------------------------------------------

// A label in a folder with a Chinese name, beside its CSV file, the picture
// a CSV field names and a DBF file, all named relative to it.
class LabelBesideItsFiles : public PrintBounds {
 protected:
  void SetUp() override {
    PrintBounds::SetUp();
    folder = labelFolder() / "标签 数据";
    fs::create_directories(folder / "sub");
    std::ofstream(folder / "data.csv") << "A0012,black.png\r\n";
    QImage black(200, 200, QImage::Format_RGB32);
    black.fill(Qt::black);
    ASSERT_TRUE(black.save(QString::fromStdString((folder / "black.png").string())));
    dtest::makeGoodsDbf(folder / "data.dbf");

    document::LabelDocument doc = ptest::sampleSheetLabel(1);
    doc.labelSettings.printPageNumbers = 0;
    doc.objectList.resize(1);  // the frame
    doc.objectList.push_back(ptest::csvSourceObject(gbk("数据源1"), "data.csv", 1));
    document::LayerEntry dbf;
    dbf.name = gbk("数据源2");
    dbf.object.setKind(document::ObjectType::DataSource);
    dbf.object.dataSource().kind = static_cast<int>(document::DataSourceKind::Dbf);
    dbf.object.dataSource().dbf.path = "data.dbf";
    dbf.object.dataSource().dbf.range = "1-1";
    dbf.object.dataSource().recordCount = 1;
    doc.objectList.push_back(dbf);
    document::LayerEntry fromCsv = ptest::code128Object();
    fromCsv.name = gbk("条码1");
    fromCsv.object.points[0] = {300, 200};
    fromCsv.object.points[1] = {3500, 1800};
    fromCsv.object.barcode().barHeight = 1000;
    ptest::bindToField(fromCsv, gbk("数据源1"), 1);
    doc.objectList.push_back(fromCsv);
    document::LayerEntry fromDbf = fromCsv;
    fromDbf.name = gbk("条码2");
    fromDbf.object.points[0] = {300, 2200};
    fromDbf.object.points[1] = {5700, 3800};
    ptest::bindToField(fromDbf, gbk("数据源2"), 0);  // DBF fields count from 0
    doc.objectList.push_back(fromDbf);
    document::LayerEntry picture;
    picture.name = gbk("图片1");
    picture.object.setKind(document::ObjectType::Picture);
    picture.object.points[0] = {4000, 200};
    picture.object.points[1] = {5500, 1700};
    picture.object.picture().sourceKind = static_cast<int>(document::PictureSourceKind::SourceField);
    picture.object.picture().sourceName = gbk("数据源1");
    picture.object.picture().fieldNumber = 2;
    picture.object.picture().transparentColour = static_cast<std::int32_t>(0xFF000000u);
    doc.objectList.push_back(picture);
    save(doc, folder / "job.qbx");
  }

  // The codes and the picture of the one label printed.
  void expectPrintedWithItsFiles(const ProgramRun& run) {
    ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
    const QStringList pdfs = program.pdfFiles();
    ASSERT_EQ(pdfs.size(), 1) << pdfs.join(", ").toStdString();
    const std::string pdf = (fs::path(program.pdfFolder()) / pdfs[0].toStdString()).string();
    const QImage page = ptest::rasterPage(pdf, 1);
    ASSERT_FALSE(page.isNull());
    // The first label's slot: 5 mm from the left, 4 mm from the top.
    const auto inLabel = [&](double x1, double y1, double x2, double y2) {
      return ptest::cropMm100(page, 500 + x1, 400 + y1, 500 + x2, 400 + y2);
    };
    qb::test::DecodeOptions code128{.format = "Code128"};
    EXPECT_EQ(qb::test::decodeImage(inLabel(0, 0, 3900, 2000), code128).text, "A0012");
    EXPECT_EQ(qb::test::decodeImage(inLabel(0, 2000, 6000, 4000), code128).text, "690123456789");
    EXPECT_GT(ptest::darkShare(page, 500 + 4200, 400 + 400, 500 + 5300, 400 + 1500), 0.9);
    fs::remove(pdf);
  }

  fs::path folder;
};

TEST_F(LabelBesideItsFiles, PrintsHoweverTheLabelIsNamed) {
  const struct {
    const char* argument;
    fs::path from;
  } namings[] = {
      {"job.qbx", folder},
      {"./job.qbx", folder},
      {"../job.qbx", folder / "sub"},
      {"标签 数据/job.qbx", labelFolder()},
  };
  for (const auto& naming : namings) {
    SCOPED_TRACE(naming.argument);
    expectPrintedWithItsFiles(program.printMode(naming.argument, naming.from));
  }
  expectPrintedWithItsFiles(program.printMode((folder / "job.qbx").string()));
}

}  // namespace
