#include "data/db/xlsx_workbook.h"

#include <expat.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

#include "data/db/sheet_table.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qb::data::db {

namespace {

struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipCloser>;

// The largest part of a workbook read; the sheets of the largest workbooks
// a spreadsheet program writes stay well below it.
constexpr zip_uint64_t kLargestPart = zip_uint64_t(256) << 20;

// A part read as its bytes arrive: the size the archive states is a claim of
// the file, so it bounds the read but allocates nothing ahead.
std::optional<std::string> readEntry(zip_t* archive, const std::string& name) {
  zip_stat_t stat;
  if (zip_stat(archive, name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || stat.size > kLargestPart)
    return std::nullopt;
  zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
  if (!file) return std::nullopt;
  std::string bytes;
  char chunk[65536];
  zip_int64_t read = 0;
  while ((read = zip_fread(file, chunk, sizeof chunk)) > 0) {
    if (bytes.size() + static_cast<std::size_t>(read) > stat.size) break;
    bytes.append(chunk, static_cast<std::size_t>(read));
  }
  zip_fclose(file);
  if (read != 0 || bytes.size() != stat.size) return std::nullopt;
  return bytes;
}

const char* attribute(const XML_Char** attributes, const char* name) {
  for (int i = 0; attributes[i]; i += 2)
    if (std::strcmp(attributes[i], name) == 0) return attributes[i + 1];
  return nullptr;
}

// The local part of an element name ("x:row" → "row").
std::string_view local(const XML_Char* name) {
  const char* colon = std::strrchr(name, ':');
  return colon ? colon + 1 : name;
}

// An XML text read by element callbacks; false when it is no well-formed XML.
struct XmlHandlers {
  std::function<void(std::string_view, const XML_Char**)> start;
  std::function<void(std::string_view)> end;
  std::string text;  // the characters since the last start or end
};

bool parseXml(const std::string& xml, XmlHandlers& handlers) {
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &handlers);
  XML_SetElementHandler(
      parser,
      [](void* data, const XML_Char* name, const XML_Char** attributes) {
        auto* h = static_cast<XmlHandlers*>(data);
        h->text.clear();
        if (h->start) h->start(local(name), attributes);
      },
      [](void* data, const XML_Char* name) {
        auto* h = static_cast<XmlHandlers*>(data);
        if (h->end) h->end(local(name));
        h->text.clear();
      });
  XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* text, int length) {
    static_cast<XmlHandlers*>(data)->text.append(text, static_cast<std::size_t>(length));
  });
  const bool ok = XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_OK;
  XML_ParserFree(parser);
  return ok;
}

// The shared strings: each <si> the concatenation of its <t> texts.
std::vector<std::string> sharedStrings(zip_t* archive) {
  std::vector<std::string> strings;
  const auto xml = readEntry(archive, "xl/sharedStrings.xml");
  if (!xml) return strings;
  std::string current;
  bool phonetic = false;
  XmlHandlers h;
  h.start = [&](std::string_view name, const XML_Char**) {
    if (name == "si") current.clear();
    if (name == "rPh") phonetic = true;
  };
  h.end = [&](std::string_view name) {
    if (name == "t" && !phonetic) current += h.text;
    if (name == "rPh") phonetic = false;
    if (name == "si") strings.push_back(platform::utf8ToGbk(current));
  };
  parseXml(*xml, h);
  return strings;
}

// The column of a cell reference, 0-based ("B7" is 1, "AB12" 27); past the
// sheet's last column for letters that name none.
std::size_t columnOf(const char* reference) {
  std::size_t column = 0;
  for (const char* p = reference; *p >= 'A' && *p <= 'Z'; ++p) {
    column = column * 26 + static_cast<std::size_t>(*p - 'A' + 1);
    if (column > kSheetColumnLimit) return kSheetColumnLimit;
  }
  return column ? column - 1 : 0;
}

// The row of a row element's "r" (from 1), 0-based; past the sheet's last
// row for 0, a number beyond the bounds or no number.
std::size_t rowOf(const char* r) {
  char* end = nullptr;
  const unsigned long long n = std::strtoull(r, &end, 10);
  return end == r || n < 1 || n > kSheetRowLimit ? kSheetRowLimit : static_cast<std::size_t>(n - 1);
}

DbValue cellValue(const std::string& type, const std::string& text, const std::vector<std::string>& strings) {
  if (type == "s") {
    const std::size_t index = static_cast<std::size_t>(std::strtoul(text.c_str(), nullptr, 10));
    return index < strings.size() ? DbValue::ofText(strings[index]) : DbValue::null();
  }
  if (type == "inlineStr" || type == "str") return DbValue::ofText(platform::utf8ToGbk(text));
  if (type == "b") return {DbType::Boolean, {}, text == "1" ? 1.0 : 0.0, false};
  if (type == "e" || text.empty()) return DbValue::null();
  return DbValue::real(platform::decimalValue(text));
}

bool readSheet(const std::string& xml, const std::vector<std::string>& strings, SheetGrid& sheet) {
  std::size_t row = 0, column = 0;
  std::string type, value;
  bool inCell = false;
  // A cell placed outside the sheet's bounds refuses the sheet.
  bool outside = false;
  XmlHandlers h;
  h.start = [&](std::string_view name, const XML_Char** attributes) {
    if (name == "row") {
      const char* r = attribute(attributes, "r");
      row = r ? rowOf(r) : row + 1;
      column = 0;
    } else if (name == "c") {
      const char* r = attribute(attributes, "r");
      if (r) column = columnOf(r);
      const char* t = attribute(attributes, "t");
      type = t ? t : "n";
      value.clear();
      inCell = true;
    }
  };
  h.end = [&](std::string_view name) {
    if (inCell && (name == "v" || name == "t")) value += h.text;
    if (name == "c") {
      DbValue cell = cellValue(type, value, strings);
      if (cell.type != DbType::Null && !sheet.set(row, column, std::move(cell))) outside = true;
      inCell = false;
      ++column;
    }
    if (name == "row") ++row;
  };
  return parseXml(xml, h) && !outside;
}

struct SheetEntry {
  std::string name;  // UTF-8
  std::string relation;
};

std::vector<SheetEntry> workbookSheets(const std::string& xml) {
  std::vector<SheetEntry> sheets;
  XmlHandlers h;
  h.start = [&](std::string_view name, const XML_Char** attributes) {
    if (name != "sheet") return;
    const char* sheetName = attribute(attributes, "name");
    // The relation's namespace prefix is the writer's choice ("r" as a rule).
    const char* relation = nullptr;
    for (int i = 0; attributes[i]; i += 2)
      if (local(attributes[i]) == "id" && std::strchr(attributes[i], ':')) relation = attributes[i + 1];
    if (sheetName && relation) sheets.push_back({sheetName, relation});
  };
  parseXml(xml, h);
  return sheets;
}

// The part a workbook relation points at, as a path inside the archive.
std::string relationTarget(const std::string& relations, const std::string& id) {
  std::string target;
  XmlHandlers h;
  h.start = [&](std::string_view name, const XML_Char** attributes) {
    const char* relation = attribute(attributes, "Id");
    const char* to = attribute(attributes, "Target");
    if (name == "Relationship" && relation && to && id == relation) target = to;
  };
  parseXml(relations, h);
  if (target.starts_with("/")) return target.substr(1);
  return target.empty() ? target : "xl/" + target;
}

}  // namespace

bool loadXlsxWorkbook(const std::filesystem::path& path, bool header, MemoryTables& tables,
                      std::string& error) {
  int status = 0;
  Archive archive(zip_open(path.c_str(), ZIP_RDONLY, &status));
  const auto workbook = archive ? readEntry(archive.get(), "xl/workbook.xml") : std::nullopt;
  const auto relations = archive ? readEntry(archive.get(), "xl/_rels/workbook.xml.rels") : std::nullopt;
  if (!workbook || !relations) {
    error = "the workbook does not open";
    return false;
  }
  const std::vector<std::string> strings = sharedStrings(archive.get());
  for (const SheetEntry& entry : workbookSheets(*workbook)) {
    SheetGrid sheet;
    sheet.name = platform::utf8ToGbk(entry.name);
    const auto xml = readEntry(archive.get(), relationTarget(*relations, entry.relation));
    if (!xml || !readSheet(*xml, strings, sheet)) {
      error = "a sheet of the workbook does not read";
      return false;
    }
    if (!addSheet(sheet, header, tables)) return false;
  }
  return true;
}

}  // namespace qb::data::db
