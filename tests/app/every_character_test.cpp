// No character is lost between a data source and the page: texts in German,
// Korean, Greek, Chinese (simplified and traditional), Cyrillic, kana,
// full-width forms, symbols, currency signs, emoji and combining accents,
// held in every kind of store a user reads them from (CSV files in UTF-8
// with and without a mark and in UTF-16 of both orders, Excel 2007 and
// 97-2003 workbooks, SQLite, an ODBC driver, a DBF file declaring UTF-8, an
// EDB file converted from a CSV file, a MySQL server), bound to a text, a
// QR Code and a Data Matrix in UTF-8 mode, printed by `quilbar -Print`: the
// PDF's text layer reads back every text exactly (pdftotext) and zxing-cpp
// reads it back from both symbols.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "barcode/twod/two_d_symbologies.h"
#include "data/edb/csv_import.h"
#include "data/sources/kind_table.h"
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

namespace fs = std::filesystem;
namespace document = qb::document;
namespace ptest = qb::print::test;
namespace dtest = qb::data::testing;
using document::DataSourceKind;
using qb::platform::gbk;

namespace {

struct CharacterText {
  std::string name;
  std::string utf8;
};

// The texts of tests/data/kinds/characters.tsv, in their order.
const std::vector<CharacterText>& characterTexts() {
  static const std::vector<CharacterText> texts = [] {
    std::vector<CharacterText> read;
    std::ifstream in(fs::path(QB_TEST_DATA) / "kinds" / "characters.tsv");
    for (std::string line; std::getline(in, line);) {
      const auto tab = line.find('\t');
      if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
      read.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return read;
  }();
  return texts;
}

std::vector<std::string> utf8Texts() {
  std::vector<std::string> texts;
  for (const CharacterText& t : characterTexts()) texts.push_back(t.utf8);
  return texts;
}

// One store of the texts: its kind, the field that holds them as the kind
// counts its fields, and how it is made in a folder of its own.
struct StoreKind {
  const char* name;
  DataSourceKind kind;
  std::function<void(const fs::path& folder, document::DataSourceDef& def)> make;
};

void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The texts one a line, each line in `encode`'s form.
std::string csvLines(const std::function<std::string(const std::string&)>& encode) {
  std::string bytes;
  for (const std::string& text : utf8Texts()) bytes += encode(text + "\r\n");
  return bytes;
}

std::string utf16(const std::string& utf8, bool bigEndian) {
  std::string bytes;
  for (const char16_t unit : QString::fromUtf8(utf8.c_str()).toStdU16String()) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

void csvStore(const fs::path& folder, document::DataSourceDef& def, const std::string& bytes) {
  writeBytes(folder / "people.csv", bytes);
  def.textFile.path = qb::platform::fromNativePath(folder / "people.csv");
  def.textFile.separator = ",";
}

std::string sqlValues(const char* table) {
  std::string sql = std::string("create table ") + table + "(name text);";
  for (const std::string& text : utf8Texts())
    sql += std::string("insert into ") + table + " values('" + text + "');";
  return sql;
}

const StoreKind kStores[] = {
    {"CSV in UTF-8", DataSourceKind::TextFile,
     [](const fs::path& f, auto& def) { csvStore(f, def, csvLines([](auto& s) { return s; })); }},
    {"CSV in UTF-8 with its mark", DataSourceKind::TextFile,
     [](const fs::path& f, auto& def) {
       csvStore(f, def, "\xEF\xBB\xBF" + csvLines([](auto& s) { return s; }));
     }},
    {"CSV in UTF-16LE", DataSourceKind::TextFile,
     [](const fs::path& f, auto& def) {
       csvStore(f, def, "\xFF\xFE" + csvLines([](auto& s) { return utf16(s, false); }));
     }},
    {"CSV in UTF-16BE", DataSourceKind::TextFile,
     [](const fs::path& f, auto& def) {
       csvStore(f, def, "\xFE\xFF" + csvLines([](auto& s) { return utf16(s, true); }));
     }},
    {"Excel 2007", DataSourceKind::Excel,
     [](const fs::path& f, auto& def) {
       dtest::makeOneColumnXlsx(f / "people.xlsx", "people", "name", utf8Texts());
       def.excel.path = qb::platform::fromNativePath(f / "people.xlsx");
       def.excel.sheet = "people$";
       def.excel.allFieldNames = "name";
     }},
    {"Excel 97-2003", DataSourceKind::Excel,
     [](const fs::path&, auto& def) {
       def.excel.path = qb::platform::fromNativePath(fs::path(QB_TEST_DATA) / "kinds" / "characters.xls");
       def.excel.sheet = "people$";
       def.excel.allFieldNames = "name";
     }},
    {"SQLite", DataSourceKind::Sqlite,
     [](const fs::path& f, auto& def) {
       dtest::makeSqliteDatabase(f / "people.db", sqlValues("people"));
       def.sqlite.path = qb::platform::fromNativePath(f / "people.db");
       def.sqlite.table = "people";
     }},
    {"ODBC (the SQLite driver)", DataSourceKind::Custom,
     [](const fs::path& f, auto& def) {
       dtest::makeSqliteDatabase(f / "people.db", sqlValues("people"));
       dtest::registerSqliteOdbcDrivers(f);
       def.custom.connectionString =
           "Driver={SQLite3};Database=" + qb::platform::fromNativePath(f / "people.db");
       def.custom.table = "people";
     }},
    {"DBF in UTF-8", DataSourceKind::Dbf,
     [](const fs::path& f, auto& def) {
       dtest::makeOneColumnDbf(f / "people.dbf", "UTF-8", "name", utf8Texts());
       def.dbf.path = qb::platform::fromNativePath(f / "people.dbf");
     }},
    {"EDB from a UTF-8 CSV", DataSourceKind::Edb,
     [](const fs::path& f, auto& def) {
       writeBytes(f / "people.csv", "name\r\n" + csvLines([](auto& s) { return s; }));
       std::string error;
       EXPECT_TRUE(qb::data::edb::convertCsvToEdb((f / "people.csv").string(), (f / "people.edb").string(),
                                                  "pw", error))
           << error;
       def.edb.path = qb::platform::fromNativePath(f / "people.edb");
       def.edb.password = "pw";
     }},
};

// The label of the texts: one to a page, the text and both codes bound to
// the store's field of them.
document::LabelDocument charactersLabel(const document::DataSourceDef& def) {
  const int records = static_cast<int>(characterTexts().size());
  document::LabelDocument doc = ptest::sampleSheetLabel(records);
  doc.labelPage = ptest::labelOf(180, 200);
  doc.labelSettings.printPageNumbers = 0;
  doc.labelSettings.cutLineStyle = 0;
  doc.objectList.clear();
  const std::string source = gbk("数据源1");
  document::DataSourceDef sized = def;
  sized.recordCount = records;
  doc.objectList.push_back(dtest::sourceObject(source, sized));
  const int field = qb::data::kindTraits(def.kind)->firstFieldNumber;
  document::LayerEntry text = ptest::textObject("", 1000, 1000, 17000, 2500);
  text.object.text().font.size = text.object.text().fontSize = 16;
  ptest::bindToField(text, source, field);
  doc.objectList.push_back(text);
  document::LayerEntry qr = ptest::qrObject("", 1000, 4000, 7000, 10000);
  qr.object.code2d().qr.utf8 = 1;
  ptest::bindToField(qr, source, field);
  doc.objectList.push_back(qr);
  document::LayerEntry matrix = ptest::qrObject("", 9000, 4000, 15000, 10000);
  matrix.object.code2d().symbology = qb::barcode::Symbology::DataMatrix;
  matrix.object.code2d().dataMatrix.utf8 = 1;
  ptest::bindToField(matrix, source, field);
  doc.objectList.push_back(matrix);
  return doc;
}

// The page's resolution as the test reads it, and where the label's codes
// lie on the page (0.01 mm): the QR Code left of the line x = 85 mm, the
// Data Matrix right of it, both above y = 160 mm.
constexpr int kDpi = 200;
constexpr double kCodesSplit = 8500, kCodesBottom = 16000;
constexpr int kQuietPixels = 24;

// What zxing-cpp reads of the code of `format` on the page: its half of the
// page cut to the code's ink and a quiet zone (zxing-cpp's Data Matrix
// reader misses a small symbol on a wide white page).
std::string decodedText(const QImage& page, const std::string& format) {
  const bool left = format == "QRCode";
  const QImage half =
      ptest::cropMm100(page, left ? 0 : kCodesSplit, 0, left ? kCodesSplit : 21000, kCodesBottom, kDpi)
          .convertToFormat(QImage::Format_Grayscale8);
  QRect ink;
  for (int y = 0; y < half.height(); ++y)
    for (int x = 0; x < half.width(); ++x)
      if (half.constScanLine(y)[x] < 128) ink |= QRect(x, y, 1, 1);
  qb::test::DecodeOptions options;
  options.format = format;
  return qb::test::decodeImage(
             half.copy(ink.adjusted(-kQuietPixels, -kQuietPixels, kQuietPixels, kQuietPixels)), options)
      .text;
}

// The store made by `make` printed with -Print: every page says its text
// and both codes hold it.
void expectEveryCharacterPrinted(const StoreKind& store) {
  SCOPED_TRACE(store.name);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const fs::path dir = folder.path().toStdString();
  document::DataSourceDef def;
  def.kind = static_cast<std::int32_t>(store.kind);
  store.make(dir, def);
  const fs::path label = dir / "characters.qbx";
  document::LabelDocument doc = charactersLabel(def);
  ASSERT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(label), doc));
  qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
  const qb::apptest::ProgramRun run = program.printMode(label.string());
  const std::string said = run.standardError.toStdString();
  const std::string pdf = program.printedPdf(run);
  ASSERT_FALSE(pdf.empty());
  const std::vector<QImage> pages = ptest::rasterPages(pdf, kDpi);
  ASSERT_EQ(pages.size(), characterTexts().size()) << said;
  for (std::size_t n = 0; n < pages.size(); ++n) {
    const CharacterText& expected = characterTexts()[n];
    SCOPED_TRACE(expected.name);
    // The text layer as the page holds it: pdftotext's layout joins the
    // words of full-width symbols ("℃ ± × ≒") set by a Type 3 font.
    const QString text =
        QString::fromStdString(ptest::pageText(pdf, static_cast<int>(n + 1), ptest::TextOrder::Stream))
            .trimmed();
    // A letter and its combining mark read back as the one character the
    // page draws; the codes hold the text's own characters.
    EXPECT_EQ(text.toStdString(),
              QString::fromStdString(expected.utf8).normalized(QString::NormalizationForm_C).toStdString());
    EXPECT_EQ(decodedText(pages[n], "QRCode"), expected.utf8);
    EXPECT_EQ(decodedText(pages[n], "DataMatrix"), expected.utf8);
  }
}

TEST(EveryCharacter, PrintsFromEveryKindOfFileAndDriver) {
  ASSERT_EQ(characterTexts().size(), 12u);
  for (const StoreKind& store : kStores) expectEveryCharacterPrinted(store);
}

TEST(EveryCharacter, PrintsFromAMySqlServer) {
  const std::optional<dtest::MySqlServer> server = dtest::testMySqlServer();
  if (!server) GTEST_SKIP() << "no MySQL test server: QB_TEST_MYSQL_HOST is not set (test.sh starts one)";
  const std::string database = "qb_characters_" + std::to_string(std::random_device()());
  expectEveryCharacterPrinted(
      {"MySQL", DataSourceKind::MySql, [&](const fs::path&, auto& def) {
         std::vector<std::string> statements = {
             "create database " + database + " character set utf8mb4", "use " + database,
             "create table people(name varchar(100)) character set utf8mb4"};
         for (const std::string& text : utf8Texts())
           statements.push_back("insert into people values('" + text + "')");
         std::string error;
         ASSERT_TRUE(dtest::runOnMySql(*server, statements, error, "utf8mb4")) << error;
         def = dtest::mySqlSource(*server, database, "people");
       }});
  std::string ignored;
  dtest::runOnMySql(*server, {"drop database " + database}, ignored);
}

}  // namespace

namespace {

// A code that writes its data's own bytes (ANSI) cannot give a GBK reader a
// character outside GBK: it holds the GB18030 bytes, whole, and the job
// says so once; the same data in UTF-8 mode, and GBK data in ANSI mode, say
// nothing.
TEST(EveryCharacter, CodesOfOwnBytesSayWhatGbkCannotHold) {
  const struct {
    const char* name;
    const char* utf8;
    int utf8Flag;
    bool told;
  } cases[] = {
      {"Korean in ANSI", "한국어 라벨", 0, true},
      {"Korean in UTF-8", "한국어 라벨", 1, false},
      {"Chinese in ANSI", "条码标签", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    document::LabelDocument doc = ptest::sampleSheetLabel(3);
    doc.labelSettings.printPageNumbers = 0;
    doc.objectList.resize(2);
    document::LayerEntry qr =
        ptest::qrObject(gbk(c.utf8), ptest::kQrX1, ptest::kQrY1, ptest::kQrX2, ptest::kQrY2);
    qr.object.code2d().qr.utf8 = c.utf8Flag;
    doc.objectList.push_back(qr);
    const fs::path label = fs::path(folder.path().toStdString()) / "codes.qbx";
    ASSERT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(label), doc));
    qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
    const qb::apptest::ProgramRun run = program.printMode(label.string());
    const QString said = run.standardError;
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said.toStdString();
    EXPECT_EQ(said.count(QString::fromUtf8("不是 GBK 字符")), c.told ? 1 : 0) << said.toStdString();
    if (c.told) {
      EXPECT_TRUE(said.contains(QString::fromUtf8("”的数据中的“한”"))) << said.toStdString();
    }
    const QStringList pdfs = program.pdfFiles();
    ASSERT_EQ(pdfs.size(), 1);
    const QImage page =
        ptest::rasterPage((program.pdfFolder() / pdfs.front().toStdString()).string(), 1, kDpi);
    const qb::test::Decoded read =
        qb::test::decodeImage(ptest::cropMm100(page, 500 + ptest::kQrX1 - 300, 400 + ptest::kQrY1 - 300,
                                               500 + ptest::kQrX2 + 300, 400 + ptest::kQrY2 + 300, kDpi),
                              {.format = "QRCode"});
    EXPECT_EQ(read.bytes, c.utf8Flag ? std::string(c.utf8) : gbk(c.utf8));
  }
}

}  // namespace
