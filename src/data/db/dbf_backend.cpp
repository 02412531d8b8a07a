#include "data/db/dbf_backend.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "data/db/dbf_table_module.h"
#include "platform/ascii_chars.h"
#include "platform/gbk_chars.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace qb::data::db {

namespace {

struct LanguageDriver {
  int id;
  const char* charset;
};

// The language driver bytes of the dBASE header and their code pages.
constexpr std::array<LanguageDriver, 20> kLanguageDrivers = {{
    {0x01, "CP437"},  {0x02, "CP850"},  {0x03, "CP1252"}, {0x57, "CP1252"}, {0x13, "CP932"},
    {0x7B, "CP932"},  {0x4D, "GBK"},    {0x7A, "GBK"},    {0x4E, "CP949"},  {0x79, "CP949"},
    {0x4F, "BIG5"},   {0x78, "BIG5"},   {0x64, "CP852"},  {0x65, "CP866"},  {0x26, "CP866"},
    {0xC8, "CP1250"}, {0xC9, "CP1251"}, {0xCA, "CP1254"}, {0xCB, "CP1253"}, {0x7C, "CP874"},
}};

std::filesystem::path folderOf(const ConnectionAttributes& attributes) {
  for (const char* key : {"Data Source", "SourceDB", "DefaultDir", "Dbq"}) {
    if (!attributes.has(key)) continue;
    std::filesystem::path path = platform::toNativePath(attributes.value(key));
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored) ? path.parent_path() : path;
  }
  return {};
}

}  // namespace

std::string dbfCharset(const std::string& codePage) {
  if (codePage.starts_with("LDID/")) {
    const int id = std::atoi(codePage.c_str() + 5);
    for (const LanguageDriver& driver : kLanguageDrivers)
      if (driver.id == id) return driver.charset;
    return "GBK";
  }
  const std::string name = platform::toUpperAscii(codePage);
  if (name.empty() || name == "936" || name == "CP936" || name == "GBK" || name == "GB2312") return "GBK";
  if (name == "UTF8" || name == "UTF-8" || name == "65001") return "UTF-8";
  if (std::all_of(name.begin(), name.end(), platform::isAsciiDigit)) return "CP" + name;
  return name;
}

bool DbfBackend::load(const ConnectionAttributes& attributes, MemoryTables& tables, std::string& error) {
  const std::filesystem::path folder = folderOf(attributes);
  std::error_code failed;
  std::filesystem::directory_iterator entries(folder, failed);
  if (folder.empty() || failed) {
    error = "DBF folder does not open";
    return false;
  }
  // The folder comes from a label: no entry of it, however named, throws.
  for (std::filesystem::directory_iterator end; entries != end; entries.increment(failed)) {
    const std::filesystem::directory_entry& entry = *entries;
    std::error_code kind;
    if (!entry.is_regular_file(kind) || platform::toUpperAscii(entry.path().extension().string()) != ".DBF")
      continue;
    // Only the header is read here: the records of a table are read when
    // a statement reads them. A file that does not open leaves its table
    // out; the others still serve.
    std::string skipped;
    addDbfTable(tables.handle(), platform::fromNativePath(entry.path().filename()), entry.path(), skipped);
  }
  return true;
}

}  // namespace qb::data::db
