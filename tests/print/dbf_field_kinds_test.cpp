// A DBF table of character, numeric, date, logical and memo fields, as
// dBASE III writes it (memos in a .dbt) and as FoxPro does (a .fpt), bound
// to a label and printed to PDF: every field prints as other databases'
// values do (numbers as the field fetch writes them, dates 2025-03-08,
// logicals 真/假), the memo its text; a memo block number that lies outside
// the memo file stops the job with the reason, before any label prints.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "data/db/connection_attributes.h"
#include "data/db/dbf_backend.h"
#include "platform/text.h"
#include "support/pdf_cells.h"
#include "support/print_to_pdf.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

namespace fs = std::filesystem;
using platform::gbk;

struct Field {
  const char* name;
  char type;
  int width;
  int decimals;
};
constexpr Field kFields[] = {{"NAME", 'C', 12, 0}, {"QTY", 'N', 5, 0}, {"PRICE", 'N', 8, 2},
                             {"MADE", 'D', 8, 0},  {"OK", 'L', 1, 0},  {"NOTE", 'M', 10, 0}};
constexpr int kFieldCount = int(std::size(kFields));
// Visual FoxPro writes a memo's block number in four bytes.
constexpr Field kVisualFoxProFields[] = {{"NAME", 'C', 12, 0}, {"QTY", 'N', 5, 0}, {"PRICE", 'N', 8, 2},
                                         {"MADE", 'D', 8, 0},  {"OK", 'L', 1, 0},  {"NOTE", 'M', 4, 0}};

// Little-endian and big-endian numbers of a file's bytes.
std::string le(std::uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xFF);
  return s;
}
std::string be(std::uint32_t v, int bytes) {
  std::string s;
  for (int i = bytes - 1; i >= 0; --i) s += char((v >> (8 * i)) & 0xFF);
  return s;
}

// A table in GBK (language driver 0x7A) whose records hold these field
// texts (the memo field its block number), each padded to its width.
std::string dbfFile(unsigned char version, const std::vector<std::vector<std::string>>& records,
                    const Field (&fields)[kFieldCount] = kFields) {
  const int headerLength = 32 + 32 * kFieldCount + 1;
  int recordLength = 1;
  for (const Field& f : fields) recordLength += f.width;
  std::string b;
  b += char(version);
  b += "\x7D\x03\x08";  // last changed 2025-03-08
  b += le(std::uint32_t(records.size()), 4) + le(headerLength, 2) + le(recordLength, 2);
  b += std::string(17, '\0') + '\x7A' + std::string(2, '\0');
  for (const Field& f : fields) {
    std::string name(f.name);
    name.resize(11, '\0');
    b += name + f.type + std::string(4, '\0') + char(f.width) + char(f.decimals) + std::string(14, '\0');
  }
  b += '\x0D';
  for (const std::vector<std::string>& record : records) {
    b += ' ';
    for (int f = 0; f < kFieldCount; ++f) {
      std::string value = record[size_t(f)];
      // Numbers and block numbers stand at the right, texts at the left.
      const bool right = fields[f].type == 'N' || fields[f].type == 'M';
      const std::string pad(size_t(fields[f].width) - value.size(), ' ');
      b += right ? pad + value : value + pad;
    }
  }
  return b + '\x1A';
}

// dBASE III's .dbt: 512-byte blocks, block 0 its header, each memo ended by 1A 1A.
std::string dbtFile(const std::vector<std::string>& memos) {
  std::string b = le(std::uint32_t(memos.size() + 1), 4);
  b.resize(512, '\0');
  for (const std::string& memo : memos) {
    std::string block = memo + "\x1A\x1A";
    block.resize((block.size() + 511) / 512 * 512, '\0');
    b += block;
  }
  return b;
}

// FoxPro's .fpt: a 512-byte header naming 64-byte blocks, each memo led by
// its type (1, text) and its length, big-endian.
constexpr std::uint32_t kFptBlock = 64;
std::string fptFile(const std::vector<std::string>& memos) {
  std::string b = be(0, 4) + be(0, 2) + be(kFptBlock, 2);
  b.resize(512, '\0');
  for (const std::string& memo : memos) {
    std::string block = be(1, 4) + be(std::uint32_t(memo.size()), 4) + memo;
    block.resize((block.size() + kFptBlock - 1) / kFptBlock * kFptBlock, '\0');
    b += block;
  }
  return b.replace(0, 4, be(std::uint32_t(b.size() / kFptBlock), 4));  // the next free block
}

void write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// What each field of the two records prints: a numeric field with its
// declared decimals, as dBASE and LibreOffice show it.
const std::vector<std::vector<std::string>> kPrinted = {
    {"条码纸", "12", "3.50", "2025-03-08", "真", "第一行备注，含逗号"},
    {"碳带", "-7", "0.25", "", "假", ""},
};

// The two records, the second memo blank (no memo); `firstMemo` is the
// first record's block number.
std::vector<std::vector<std::string>> records(const std::string& firstMemo) {
  return {{gbk("条码纸"), "12", "3.50", "20250308", "T", firstMemo},
          {gbk("碳带"), "-7", "0.25", "        ", "F", ""}};
}

test::LabelCell fieldCell(int f) {
  const float top = 200 + float(f) * 600;
  return {300, top, 5700, top + 550};
}

document::LabelDocument labelOf(const fs::path& dbf) {
  document::LabelDocument doc = test::sampleSheetLabel(1);
  doc.labelSettings.printPageNumbers = 0;
  doc.labelSettings.cutLineStyle = 0;
  doc.objectList.clear();
  const std::string source = gbk("数据源1");
  document::LayerEntry entry = test::csvSourceObject(source, "", 1);
  document::DataSourceDef& def = entry.object.dataSource();
  def.kind = static_cast<int>(document::DataSourceKind::Dbf);
  def.dbf.path = dbf.string();
  doc.objectList.push_back(entry);
  for (int f = 0; f < kFieldCount; ++f) {
    const test::LabelCell c = fieldCell(f);
    document::LayerEntry text = test::textObject("", c.x1, c.y1, c.x2, c.y2);
    text.name = "T" + std::to_string(f + 1);
    test::bindToField(text, source, f);  // DBF fields count from 0
    doc.objectList.push_back(text);
  }
  return doc;
}

TEST(DbfFieldKinds, EveryFieldPrintsAsOtherDatabasesValuesAndTheMemoItsText) {
  struct Form {
    const char* name;
    unsigned char version;
    const char* memoExtension;
    std::string memoFile;
    const char* firstMemo;  // its block number
  };
  const std::string memo = gbk("第一行备注，含逗号");
  const Form forms[] = {
      {"dBASE III", 0x83, ".dbt", dbtFile({memo}), "1"},
      {"FoxPro", 0xF5, ".FPT", fptFile({memo}), "8"},  // 512 / 64: the first block after the header
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    QTemporaryDir dir;
    const fs::path dbf = fs::path(dir.path().toStdString()) / "goods.dbf";
    write(dbf, dbfFile(form.version, records(form.firstMemo)));
    write(fs::path(dbf).replace_extension(form.memoExtension), form.memoFile);
    document::LabelDocument doc = labelOf(dbf);
    PrintRun run;
    const test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir, "dbf.pdf");
    ASSERT_TRUE(printed.result.printed) << printed.result.refusal;
    // The second record's empty values are left out of its label, which
    // still prints.
    EXPECT_EQ(printed.result.job.labelsDrawn, 2);
    if (!printed.info.ran) GTEST_SKIP() << "poppler's tools are not installed";
    for (int label = 0; label < 2; ++label) {
      const SlotPosition slot = slotPosition(run.layout(), 0, label);
      for (int f = 0; f < kFieldCount; ++f)
        EXPECT_EQ(test::cellText(printed.pdf, slot, fieldCell(f)).toStdString(),
                  kPrinted[size_t(label)][size_t(f)])
            << "label " << label + 1 << " field " << kFields[f].name;
    }
  }
}

// Block numbers and lengths a crafted memo file or table may hold: each is
// refused with the reason, nothing is read past the file, and a blank or
// zero number is no memo.
TEST(DbfFieldKinds, MemoBlocksOutsideTheMemoFileAreRefused) {
  const std::string memo = "abc";
  std::string shortLength = fptFile({memo});
  shortLength.replace(512 + 4, 4, be(0x7FFFFFF0, 4));  // a length past the file's end
  std::string dbaseIV = dbtFile({});
  dbaseIV += std::string("\xFF\xFF\x08\x00", 4) + le(4, 4);  // a length shorter than its own head
  dbaseIV.resize(1024, '\0');
  const std::string outside = "没有第";
  struct Row {
    const char* name;
    unsigned char version;
    const char* memoExtension;  // nullptr: no memo file
    std::string memoFile;
    std::string block;
    std::string reason;  // "" when the value reads; else a piece of the refusal
    std::string read;
  };
  const Row rows[] = {
      {"dBASE III, as written", 0x83, ".dbt", dbtFile({memo}), "1", "", memo},
      {"blank: no memo", 0x83, ".dbt", dbtFile({memo}), "", "", ""},
      {"zero: no memo", 0xF5, ".fpt", fptFile({memo}), "0", "", ""},
      {"past the file's end", 0x83, ".dbt", dbtFile({memo}), "3", outside, ""},
      {"far past it", 0x83, ".dbt", dbtFile({memo}), "9999999999", outside, ""},
      {"the memo file's own header", 0x83, ".dbt", dbtFile({memo}), "0000000000", "", ""},
      {"not digits", 0x83, ".dbt", dbtFile({memo}), "12ab", "不是数字", ""},
      {"FoxPro, inside its header", 0xF5, ".fpt", fptFile({memo}), "1", outside, ""},
      {"FoxPro, a length past the end", 0xF5, ".fpt", shortLength, "8", outside, ""},
      {"dBASE IV, a length shorter than its head", 0x8B, ".dbt", dbaseIV, "1", outside, ""},
      {"no memo file", 0x83, nullptr, "", "1", "打不开", ""},
      {"Visual FoxPro, four bytes", 0x30, ".fpt", fptFile({memo}), le(8, 4), "", memo},
      {"Visual FoxPro, four bytes past the end", 0x30, ".fpt", fptFile({memo}), le(0x7FFFFFFF, 4), outside,
       ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QTemporaryDir dir;
    const fs::path dbf = fs::path(dir.path().toStdString()) / "goods.dbf";
    std::vector<std::vector<std::string>> table = records(row.block);
    table.resize(1);
    write(dbf, row.version == 0x30 ? dbfFile(row.version, table, kVisualFoxProFields)
                                   : dbfFile(row.version, table));
    if (row.memoExtension) write(fs::path(dbf).replace_extension(row.memoExtension), row.memoFile);
    data::db::DbfBackend backend;
    ASSERT_TRUE(backend.open(data::db::ConnectionAttributes("Data Source=" + dir.path().toStdString())));
    const auto cursor = backend.query("select NOTE from \"goods.dbf\"");
    if (!row.reason.empty()) {
      EXPECT_EQ(cursor, nullptr);
      EXPECT_NE(platform::gbkToUtf8(backend.lastError()).find(row.reason), std::string::npos)
          << platform::gbkToUtf8(backend.lastError());
      continue;
    }
    ASSERT_NE(cursor, nullptr) << platform::gbkToUtf8(backend.lastError());
    ASSERT_TRUE(cursor->seek(0));
    EXPECT_EQ(cursor->value(0).text, row.read);
  }
}

}  // namespace
}  // namespace qb::print
