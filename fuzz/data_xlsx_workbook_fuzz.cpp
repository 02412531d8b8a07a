// Any bytes as an Excel 2007 workbook (".xlsx", a zip of XML parts read
// through libzip and expat). An input that starts as a zip file does is
// the workbook file itself; any other input is its parts, separated by NUL
// bytes, in the order of kParts, zipped here, so that the fuzzer works on
// the XML our reader walks instead of on compressed bytes. The workbook is
// refused or its sheets are copied into the in-memory tables. Nothing
// crashes, reaches undefined behaviour, hangs or takes memory without bound.
#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/memory_store.h"
#include "data/db/xlsx_workbook.h"
#include "input_file.h"
#include "platform/paths.h"

namespace {

constexpr const char* kParts[] = {
    "xl/workbook.xml",          "xl/_rels/workbook.xml.rels", "xl/sharedStrings.xml",
    "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml",
};

std::vector<std::string_view> partsOf(std::string_view input) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < std::size(kParts)) {
    const std::size_t nul = input.find('\0');
    if (nul == std::string_view::npos) break;
    parts.push_back(input.substr(0, nul));
    input.remove_prefix(nul + 1);
  }
  parts.push_back(input);
  return parts;
}

// Writes the parts as an uncompressed zip file.
void writeWorkbook(const std::string& path, std::string_view input) {
  int status = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &status);
  if (archive == nullptr) std::abort();
  const std::vector<std::string_view> parts = partsOf(input);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    zip_source_t* source = zip_source_buffer(archive, parts[i].data(), parts[i].size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, kParts[i], source, ZIP_FL_OVERWRITE) : -1;
    if (index < 0 ||
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) != 0)
      std::abort();
  }
  if (zip_close(archive) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = qb::fuzz::bytesOf(data, size);
  const qb::fuzz::InputFolder& folder = qb::fuzz::inputFolder();
  std::string path;
  if (input.starts_with("PK")) {
    path = folder.write("book.xlsx", input);
  } else {
    path = folder.write("book.xlsx", "");
    writeWorkbook(qb::platform::toNativePath(path).string(), input);
  }
  qb::data::db::MemoryTables tables;
  std::string error;
  (void)qb::data::db::loadXlsxWorkbook(qb::platform::toNativePath(path), true, tables, error);
  return 0;
}
