#include "data/db/dbf_backend.h"

#include <filesystem>

#include "data/db/dbf_table_module.h"
#include "data/db/reader_reasons.h"
#include "platform/gbk_chars.h"
#include "platform/paths.h"

namespace qb::data::db {

namespace {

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

bool DbfBackend::load(const ConnectionAttributes& attributes, MemoryTables& tables, std::string& error) {
  const std::filesystem::path folder = folderOf(attributes);
  std::error_code failed;
  std::filesystem::directory_iterator entries(folder, failed);
  if (folder.empty() || failed) {
    error = readerReason(reason::kDbfFolder);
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
    addDbfTable(tables.handle(), platform::fromNativePath(entry.path().filename()), entry.path(),
                &readRefusal_, skipped);
  }
  return true;
}

}  // namespace qb::data::db
