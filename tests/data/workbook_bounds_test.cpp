// Workbooks shaped to cost more than their size, opened as an Excel source
// is opened: a cell at the sheet's last column on thousands of rows, a
// sheet that inflates far beyond what the file stores, and a sheet whose
// bulk is character data outside the values. The memory each takes stays
// in proportion to its cells, not to the grid the cells span nor to the
// inflated XML.

#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "data/db/db_connection.h"
#include "data/db/db_recordset.h"
#include "document/data_source_def.h"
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

// A size the kernel gives in /proc/self/status ("VmHWM:", "VmRSS:"), in KB.
long statusKb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  return 0;
}

// The peak is measured from here on.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

struct WorkbookCase {
  const char* name;
  std::string (*sheet)();
  bool opens;            // whether the sheet is read
  long largestGrowthKb;  // what opening it may add to the resident size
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

TEST(DataWorkbookBounds, AWorkbookCostsInProportionToItsCellsNotItsGrid) {
  const WorkbookCase cases[] = {
      {"a cell in column XFD on 4,000 rows", lastColumnRows, false, 32 * 1024},
      {"a sheet that inflates a thousand times", inflatingSheet, false, 8 * 1024},
      {"character data outside the values", characterDataSheet, true, 8 * 1024},
  };
  testing::TempFolder folder;
  for (const WorkbookCase& c : cases) {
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
    std::cout << c.name << ": " << std::filesystem::file_size(path) / 1024 << " KB file, peak " << grew
              << " KB over the start, "
              << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                       start)
                     .count()
              << " ms\n";
    EXPECT_EQ(opened, c.opens);
    if (c.opens) {
      EXPECT_EQ(value, "7");
    }
    EXPECT_LT(grew, c.largestGrowthKb * kAllocatorOverhead);
  }
}

}  // namespace
}  // namespace qb::data
