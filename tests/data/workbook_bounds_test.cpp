// Workbooks shaped to cost more than their size, opened as an Excel source
// is opened: a cell at the sheet's last column on thousands of rows, a
// sheet that inflates far beyond what the file stores, and a sheet whose
// bulk is character data outside the values. The memory each takes stays
// in proportion to its cells, not to the grid the cells span nor to the
// inflated XML.

#include <gtest/gtest.h>
#include <malloc.h>
#include <zip.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "data/db/db_connection.h"
#include "data/db/db_recordset.h"
#include "document/data_source_def.h"
#include "platform/text.h"
#include "support/source_fixtures.h"

namespace qb::data {
namespace {

const char kWorkbook[] =
    R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)"
    R"(<sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)";
const char kRelations[] =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="worksheet" Target="worksheets/sheet1.xml"/></Relationships>)";

std::string sheetOf(const std::string& rows, const std::string& after = "") {
  return R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
         "<sheetData>" +
         rows + "</sheetData>" + after + "</worksheet>";
}

// A workbook of the three parts the reader needs.
void writeWorkbook(const std::filesystem::path& path, const std::string& sheet) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  const std::pair<const char*, const std::string*> parts[] = {
      {"xl/workbook.xml", new std::string(kWorkbook)},
      {"xl/_rels/workbook.xml.rels", new std::string(kRelations)},
      {"xl/worksheets/sheet1.xml", &sheet}};
  for (const auto& [name, bytes] : parts) {
    zip_source_t* source = zip_source_buffer(archive, bytes->data(), bytes->size(), 0);
    ASSERT_GE(zip_file_add(archive, name, source, ZIP_FL_OVERWRITE), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
  delete parts[0].second;
  delete parts[1].second;
}

// One cell in column XFD on each of 4,000 rows.
std::string lastColumnRows() {
  std::string rows;
  for (int r = 1; r <= 4000; ++r)
    rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"XFD" + std::to_string(r) + "\"><v>1</v></c></row>";
  return sheetOf(rows);
}

// A column named n holding 7.
const std::string kOneCell =
    "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>n</t></is></c></row><row r=\"2\"><c "
    "r=\"A2\"><v>7</v></c></row>";

// 48 MB of blanks after one cell: it deflates a thousand times.
std::string inflatingSheet() { return sheetOf(kOneCell + std::string(48 << 20, ' ')); }

// 24 MB of letters in an element that holds no value: it deflates less
// than twice, and none of it is a value.
std::string characterDataSheet() {
  std::mt19937 random(7);
  std::string letters(24 << 20, 'a');
  for (char& c : letters) c = static_cast<char>('a' + random() % 26);
  return sheetOf(kOneCell, "<extLst><ext>" + letters + "</ext></extLst>");
}

// A million error cells, ten a row, under a row of names.
std::string errorCellRows() {
  std::string rows = "<row r=\"1\">";
  for (char c = 'A'; c <= 'J'; ++c)
    rows += std::string("<c r=\"") + c + "1\" t=\"inlineStr\"><is><t>" + c + "</t></is></c>";
  rows += "</row>";
  for (int r = 2; r <= 100001; ++r) {
    rows += "<row r=\"" + std::to_string(r) + "\">";
    for (char c = 'A'; c <= 'J'; ++c)
      rows += std::string("<c r=\"") + c + std::to_string(r) + "\" t=\"e\"><v>#N/A</v></c>";
    rows += "</row>";
  }
  return sheetOf(rows);
}

// A hundred thousand rows of three texts each, as a spreadsheet program
// writes them (inline here: the reader keeps them as it keeps shared ones).
std::string textRows() {
  std::string rows =
      "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>name</t></is></c>"
      "<c r=\"B1\" t=\"inlineStr\"><is><t>code</t></is></c>"
      "<c r=\"C1\" t=\"inlineStr\"><is><t>link</t></is></c></row>";
  for (int r = 2; r <= 100001; ++r) {
    const std::string n = std::to_string(r);
    rows += "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"inlineStr\"><is><t>条码纸 " + n +
            "</t></is></c><c r=\"B" + n + "\" t=\"inlineStr\"><is><t>69012340" + n + "</t></is></c><c r=\"C" +
            n + "\" t=\"inlineStr\"><is><t>https://quilbar.example/item/" + n + "</t></is></c></row>";
  }
  return sheetOf(rows);
}

// A size the kernel gives in /proc/self/status ("VmHWM:", "VmRSS:"), in KB.
long statusKb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  return 0;
}

// The peak is measured from here on, the memory writing the workbook
// freed given back first (else the reader's growth hides in it).
void resetPeak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

struct WorkbookCase {
  const char* name;
  std::string (*sheet)();
  bool opens;              // whether the sheet is read
  long largestGrowthKb;    // what opening it may add to the resident size; 0: twenty times the file
  const char* firstValue;  // the first field of the first record
};

// Under AddressSanitizer freed blocks wait in its quarantine and every block
// carries red zones, so the peak says more than the reader holds.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kAllocatorOverhead = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr long kAllocatorOverhead = 4;
#else
constexpr long kAllocatorOverhead = 1;
#endif
#else
constexpr long kAllocatorOverhead = 1;
#endif
// A sheet of a million cells frees as many small blocks on its way: under
// AddressSanitizer they fill its quarantine (some 250 MB), which says
// nothing of what the reader holds, in half a minute; the sanitized run
// leaves those sheets to the build that measures them (the reads
// themselves are the small sheets' below and the fuzz program's).
constexpr bool kPeakSaysWhatIsHeld = kAllocatorOverhead == 1;

TEST(DataWorkbookBounds, AWorkbookCostsInProportionToItsCellsNotItsGrid) {
  const WorkbookCase cases[] = {
      {"a cell in column XFD on 4,000 rows", lastColumnRows, false, 32 * 1024, ""},
      {"a sheet that inflates a thousand times", inflatingSheet, false, 8 * 1024, ""},
      {"character data outside the values", characterDataSheet, true, 8 * 1024, "7"},
      // Read row by row into the table and held as packed rows by the
      // result: a sheet's cells and rows do not each cost an object.
      {"a million error cells", errorCellRows, true, 0, "#N/A"},
      {"a hundred thousand rows of texts", textRows, true, 0, "条码纸 2"},
  };
  testing::TempFolder folder;
  for (const WorkbookCase& c : cases) {
    if (c.largestGrowthKb == 0 && !kPeakSaysWhatIsHeld) continue;
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = folder.path() / "book.xlsx";
    writeWorkbook(path, c.sheet());
    resetPeak();
    const long before = statusKb("VmRSS:");
    const auto start = std::chrono::steady_clock::now();
    db::DbConnection connection;
    const bool opened = connection.open(static_cast<std::int32_t>(document::DataSourceKind::Excel),
                                        "Data Source=" + folder.modelPath("book.xlsx"));
    std::string value;
    if (opened) {
      db::DbRecordset rows;
      rows.setConnection(connection);
      if (rows.open("select * from [Sheet1$]")) value = rows.fieldText(0);
    }
    const long grew = statusKb("VmHWM:") - before;
    const long fileKb = static_cast<long>(std::filesystem::file_size(path) / 1024);
    const long largest = c.largestGrowthKb > 0 ? c.largestGrowthKb : 20 * fileKb;
    std::cout << c.name << ": " << std::filesystem::file_size(path) / 1024 << " KB file, peak " << grew
              << " KB over the start, "
              << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                       start)
                     .count()
              << " ms\n";
    EXPECT_EQ(opened, c.opens);
    if (c.opens) {
      EXPECT_EQ(value, platform::gbk(c.firstValue));
    }
    EXPECT_LT(grew, largest * kAllocatorOverhead);
  }
}

// The names and the records of the workbook's Sheet1, as field texts.
std::vector<std::vector<std::string>> tableOf(const testing::TempFolder& folder) {
  db::DbConnection connection;
  std::vector<std::vector<std::string>> table;
  if (!connection.open(static_cast<std::int32_t>(document::DataSourceKind::Excel),
                       "Data Source=" + folder.modelPath("book.xlsx")))
    return table;
  db::DbRecordset rows;
  rows.setConnection(connection);
  if (!rows.open("select * from [Sheet1$]")) return table;
  std::vector<std::string> names;
  for (int c = 0; c < rows.fieldCount(); ++c) names.push_back(rows.fieldName(c));
  table.push_back(names);
  for (std::int64_t r = 0; r < rows.recordCount(); ++r) {
    rows.move(r);
    std::vector<std::string> record;
    for (int c = 0; c < rows.fieldCount(); ++c) record.push_back(rows.fieldText(c));
    table.push_back(record);
  }
  return table;
}

std::string cell(const char* place, const char* value, bool text = true) {
  return std::string("<c r=\"") + place + "\"" + (text ? " t=\"inlineStr\"><is><t>" : "><v>") + value +
         (text ? "</t></is></c>" : "</v></c>");
}

// A sheet written row by row is copied as it is read, another is held and
// put in order: both give the spreadsheet's table, whatever order its rows
// and cells come in, the cell read last standing where two share a place,
// a column of numbers and texts read as texts, the empty row between kept.
TEST(DataWorkbookBounds, EveryOrderOfTheCellsGivesTheSameTable) {
  const std::string names = "<row r=\"1\">" + cell("A1", "a") + cell("B1", "b") + cell("C1", "c") + "</row>";
  const std::string second = "<row r=\"2\">" + cell("A2", "1", false) + cell("B2", "x") + "</row>";
  const std::string fourth = "<row r=\"4\">" + cell("A4", "t") + cell("C4", "2.5", false) + "</row>";
  const struct {
    const char* name;
    std::string rows;
  } cases[] = {
      {"row by row", names + second + fourth},
      {"the rows backwards", fourth + second + names},
      {"the cells of a row backwards",
       names + "<row r=\"2\">" + cell("B2", "x") + cell("A2", "1", false) + "</row>" + fourth},
      {"a place written twice", names + "<row r=\"2\">" + cell("B2", "old") + "</row>" + second + fourth},
      {"a row in two parts", names + "<row r=\"4\">" + cell("C4", "2.5", false) + "</row>" + second +
                                 "<row r=\"4\">" + cell("A4", "t") + "</row>"},
  };
  const std::vector<std::vector<std::string>> expected = {
      {"a", "b", "c"}, {"1", "x", ""}, {"", "", ""}, {"t", "", "2.5"}};
  testing::TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeWorkbook(folder.path() / "book.xlsx", sheetOf(c.rows));
    EXPECT_EQ(tableOf(folder), expected);
  }
}

}  // namespace
}  // namespace qb::data
