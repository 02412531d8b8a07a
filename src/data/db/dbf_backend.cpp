#include "data/db/dbf_backend.h"

#include <shapefil.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "platform/ascii_chars.h"
#include "platform/gbk_chars.h"
#include "platform/numbers.h"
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

struct DbfCloser {
  void operator()(DBFInfo* handle) const { DBFClose(handle); }
};

DbValue cellValue(DBFHandle handle, int record, int field, DBFFieldType type, const std::string& charset) {
  if (DBFIsAttributeNULL(handle, record, field)) return DbValue::null(type == FTInteger || type == FTDouble);
  std::string text = DBFReadStringAttribute(handle, record, field);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  switch (type) {
    case FTInteger:
      return text.size() <= 18 ? DbValue::integer(text) : DbValue::decimal(text);
    case FTDouble:
      // Shapelib's own reading (atof) would follow the process locale.
      return DbValue::real(platform::decimalValue(text));
    case FTLogical: {
      const bool yes = !text.empty() && std::string_view("TtYy").find(text[0]) != std::string_view::npos;
      return {DbType::Boolean, {}, yes ? 1.0 : 0.0, false};
    }
    default:
      return DbValue::ofText(platform::charsetToGbk(text, charset));
  }
}

// The header's record count, bounded by the records the file's size can
// hold: a count is outside input and may claim far more.
int recordsTheFileHolds(DBFHandle handle, const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  const int claimed = DBFGetRecordCount(handle);
  if (error || handle->nRecordLength <= 0 || size <= static_cast<std::uintmax_t>(handle->nHeaderLength) ||
      claimed <= 0)
    return 0;
  const std::uintmax_t room = (size - static_cast<std::uintmax_t>(handle->nHeaderLength)) /
                              static_cast<std::uintmax_t>(handle->nRecordLength);
  return static_cast<int>(std::min<std::uintmax_t>(room, static_cast<std::uintmax_t>(claimed)));
}

bool loadFile(const std::filesystem::path& file, MemoryTables& tables, std::string& error) {
  std::unique_ptr<DBFInfo, DbfCloser> handle(DBFOpen(file.c_str(), "rb"));
  if (!handle) {
    error = "DBF file does not open: " + file.filename().string();
    return false;
  }
  const std::string charset = dbfCharset(DBFGetCodePage(handle.get()) ? DBFGetCodePage(handle.get()) : "");
  const int fields = DBFGetFieldCount(handle.get());
  std::vector<std::string> names;
  std::vector<DBFFieldType> types;
  for (int f = 0; f < fields; ++f) {
    char name[XBASE_FLDNAME_LEN_READ + 1] = {};
    types.push_back(DBFGetFieldInfo(handle.get(), f, name, nullptr, nullptr));
    names.push_back(platform::charsetToGbk(name, charset));
  }
  if (!tables.addTable(platform::fromNativePath(file.filename()), names)) return false;
  const int records = recordsTheFileHolds(handle.get(), file);
  for (int r = 0; r < records; ++r) {
    // The first record that does not read ends the table.
    if (DBFReadTuple(handle.get(), r) == nullptr) break;
    if (DBFIsRecordDeleted(handle.get(), r)) continue;
    std::vector<DbValue> row;
    for (int f = 0; f < fields; ++f) row.push_back(cellValue(handle.get(), r, f, types[f], charset));
    if (!tables.addRow(row)) return false;
  }
  return true;
}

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
    // A file that does not read leaves its table out; the others still serve.
    std::string skipped;
    loadFile(entry.path(), tables, skipped);
  }
  return true;
}

}  // namespace qb::data::db
