#include "data/db/xlsx_workbook.h"

#include <expat.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>

#include "data/db/number_format.h"
#include "data/db/sheet_table.h"
#include "data/db/workbook_reasons.h"
#include "platform/files.h"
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

// How many times its stored size a part may inflate to. The XML of a
// spreadsheet program's sheets deflates some ten to fifty times; a part
// that claims or reaches more is no sound workbook, only a cost.
constexpr zip_uint64_t kLargestInflation = 256;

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

// An XML part read by element callbacks. Character data is kept only inside
// the elements `textElements` names (the values), never between others.
struct XmlHandlers {
  std::function<void(std::string_view, const XML_Char**)> start;
  std::function<void(std::string_view)> end;
  std::vector<std::string_view> textElements;
  std::string text;  // the characters of the value element open now
  bool inText = false;
};

struct ZipFileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

XML_Parser makeParser(XmlHandlers& handlers) {
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &handlers);
  XML_SetElementHandler(
      parser,
      [](void* data, const XML_Char* name, const XML_Char** attributes) {
        auto* h = static_cast<XmlHandlers*>(data);
        const std::string_view element = local(name);
        h->text.clear();
        h->inText =
            std::find(h->textElements.begin(), h->textElements.end(), element) != h->textElements.end();
        if (h->start) h->start(element, attributes);
      },
      [](void* data, const XML_Char* name) {
        auto* h = static_cast<XmlHandlers*>(data);
        if (h->end) h->end(local(name));
        h->text.clear();
        h->inText = false;
      });
  XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* text, int length) {
    auto* h = static_cast<XmlHandlers*>(data);
    if (h->inText) h->text.append(text, static_cast<std::size_t>(length));
  });
  return parser;
}

// Parses a part of the archive as it inflates, so that no whole part is
// held; false when it is missing, inflates past its bound or is no
// well-formed XML. The size the archive states is a claim of the file: it
// bounds the read but allocates nothing ahead.
bool parsePart(zip_t* archive, const std::string& name, XmlHandlers& handlers) {
  zip_stat_t stat;
  if (zip_stat(archive, name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
      !(stat.valid & ZIP_STAT_COMP_SIZE))
    return false;
  const zip_uint64_t stored = std::clamp<zip_uint64_t>(stat.comp_size, 1, kLargestPart / kLargestInflation);
  const zip_uint64_t bound = stored * kLargestInflation;
  if (stat.size > bound) return false;
  std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen(archive, name.c_str(), 0));
  if (!file) return false;
  std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> parser(makeParser(handlers),
                                                                                       &XML_ParserFree);
  char chunk[65536];
  zip_uint64_t total = 0;
  zip_int64_t read = 0;
  while ((read = zip_fread(file.get(), chunk, sizeof chunk)) > 0) {
    total += static_cast<zip_uint64_t>(read);
    if (total > stat.size) return false;
    if (XML_Parse(parser.get(), chunk, static_cast<int>(read), 0) != XML_STATUS_OK) return false;
  }
  return read == 0 && total == stat.size && XML_Parse(parser.get(), nullptr, 0, 1) == XML_STATUS_OK;
}

// The workbook's shared strings (GBK), one after the other: a workbook of
// a hundred thousand rows of texts holds as many strings, each costing its
// bytes and its end.
class SharedStrings {
 public:
  void push_back(const std::string& text) {
    bytes_ += text;
    ends_.push_back(bytes_.size());
  }
  std::size_t size() const { return ends_.size(); }
  std::string operator[](std::size_t i) const {
    const std::size_t start = i == 0 ? 0 : ends_[i - 1];
    return bytes_.substr(start, ends_[i] - start);
  }

 private:
  std::string bytes_;
  std::vector<std::size_t> ends_;
};

// The shared strings: each <si> the concatenation of its <t> texts.
SharedStrings sharedStrings(zip_t* archive) {
  SharedStrings strings;
  std::string current;
  bool phonetic = false;
  XmlHandlers h;
  h.textElements = {"t"};
  h.start = [&](std::string_view name, const XML_Char**) {
    if (name == "si") current.clear();
    if (name == "rPh") phonetic = true;
  };
  h.end = [&](std::string_view name) {
    if (name == "t" && !phonetic) current += h.text;
    if (name == "rPh") phonetic = false;
    if (name == "si") strings.push_back(platform::utf8ToGbk(current));
  };
  // A workbook without shared strings (or with a part that does not read)
  // keeps the strings read so far.
  parsePart(archive, "xl/sharedStrings.xml", h);
  return strings;
}

// The number formats of the cell styles: per style (a cell's "s") the
// format code its numFmtId names, built-in or the workbook's own.
struct CellStyles {
  std::vector<std::string> codes;  // by style index; UTF-8
  bool date1904 = false;
};

CellStyles cellStyles(zip_t* archive) {
  CellStyles styles;
  std::map<int, std::string> custom;
  bool inCellXfs = false;
  XmlHandlers h;
  h.start = [&](std::string_view name, const XML_Char** attributes) {
    const char* id = attribute(attributes, "numFmtId");
    if (name == "numFmt" && id) {
      const char* code = attribute(attributes, "formatCode");
      custom[std::atoi(id)] = code ? code : "";
    } else if (name == "cellXfs") {
      inCellXfs = true;
    } else if (name == "xf" && inCellXfs) {
      styles.codes.emplace_back(workbookNumberFormat(id ? std::atoi(id) : 0, custom));
    }
  };
  h.end = [&](std::string_view name) {
    if (name == "cellXfs") inCellXfs = false;
  };
  // A workbook without styles (or whose styles do not read) shows every
  // number in the general format.
  if (!parsePart(archive, "xl/styles.xml", h)) styles.codes.clear();
  return styles;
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

DbValue cellValue(const std::string& type, const std::string& text, const SharedStrings& strings,
                  const std::string* numberFormat, bool date1904) {
  auto shownText = [numberFormat](std::string gbk) {
    return numberFormat ? formattedSheetText(std::move(gbk), *numberFormat) : DbValue::ofText(std::move(gbk));
  };
  if (type == "s") {
    const std::size_t index = static_cast<std::size_t>(std::strtoul(text.c_str(), nullptr, 10));
    return index < strings.size() ? shownText(strings[index]) : DbValue::null();
  }
  if (type == "inlineStr" || type == "str") return shownText(platform::utf8ToGbk(text));
  if (type == "b") return sheetTruthValue(text == "1" || text == "true");
  if (type == "e") return text.empty() ? DbValue::null() : sheetErrorValue(text);
  if (text.empty()) return DbValue::null();
  const double number = platform::decimalValue(text);
  return formattedSheetNumber(number, numberFormat ? std::string_view(*numberFormat) : builtInNumberFormat(0),
                              date1904);
}

// Takes a cell of a sheet as it is read: false for one outside the sheet's
// bounds.
using CellSink = std::function<bool(std::size_t row, std::size_t column, DbValue value)>;

bool readSheet(zip_t* archive, const std::string& part, const SharedStrings& strings,
               const CellStyles& styles, const CellSink& take) {
  std::size_t row = 0, column = 0;
  std::size_t style = 0;
  std::string type, value;
  bool inCell = false;
  // A cell placed outside the sheet's bounds refuses the sheet.
  bool outside = false;
  XmlHandlers h;
  h.textElements = {"v", "t"};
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
      const char* s = attribute(attributes, "s");
      style = s ? std::size_t(std::strtoul(s, nullptr, 10)) : 0;
      value.clear();
      inCell = true;
    }
  };
  h.end = [&](std::string_view name) {
    if (inCell && (name == "v" || name == "t")) value += h.text;
    if (name == "c") {
      const std::string* format = style < styles.codes.size() ? &styles.codes[style] : nullptr;
      DbValue cell = cellValue(type, value, strings, format, styles.date1904);
      if (cell.type != DbType::Null && !take(row, column, std::move(cell))) outside = true;
      inCell = false;
      ++column;
    }
    if (name == "row") ++row;
  };
  return parsePart(archive, part, h) && !outside;
}

struct SheetReading {
  const SharedStrings& strings;
  const CellStyles& styles;
  bool headerRow;
};

// Copies a sheet into `tables`: nullopt when it does not read, false when
// the table refused it. A sheet whose cells come row by row, as the
// spreadsheet programs write them, is read twice and held by nobody: once
// for its shape, once into the table; another is held as its cells.
std::optional<bool> copySheet(zip_t* archive, const std::string& part, const std::string& name,
                              const SheetReading& reading, MemoryTables& tables) {
  const auto read = [&](const CellSink& take) {
    return readSheet(archive, part, reading.strings, reading.styles, take);
  };
  SheetShaper shaper(reading.headerRow);
  if (!read([&](std::size_t row, std::size_t column, const DbValue& value) {
        return shaper.take(row, column, value);
      }))
    return std::nullopt;
  if (!shaper.inPlaceOrder()) {
    SheetGrid sheet;
    sheet.name = name;
    if (!read([&](std::size_t row, std::size_t column, const DbValue& value) {
          return sheet.set(row, column, value);
        }))
      return std::nullopt;
    return addSheet(sheet, reading.headerRow, tables);
  }
  SheetRowWriter writer(tables, name, shaper.shape(), reading.headerRow);
  if (!read([&](std::size_t row, std::size_t column, DbValue value) {
        writer.take(row, column, std::move(value));
        return true;
      }))
    return std::nullopt;
  return writer.finish();
}

struct SheetEntry {
  std::string name;  // UTF-8
  std::string relation;
};

std::optional<std::vector<SheetEntry>> workbookSheets(zip_t* archive, bool& date1904) {
  std::vector<SheetEntry> sheets;
  XmlHandlers h;
  h.start = [&](std::string_view name, const XML_Char** attributes) {
    if (name == "workbookPr") {
      const char* system = attribute(attributes, "date1904");
      date1904 = system && (std::strcmp(system, "1") == 0 || std::strcmp(system, "true") == 0);
    }
    if (name != "sheet") return;
    const char* sheetName = attribute(attributes, "name");
    // The relation's namespace prefix is the writer's choice ("r" as a rule).
    const char* relation = nullptr;
    for (int i = 0; attributes[i]; i += 2)
      if (local(attributes[i]) == "id" && std::strchr(attributes[i], ':')) relation = attributes[i + 1];
    if (sheetName && relation) sheets.push_back({sheetName, relation});
  };
  if (!parsePart(archive, "xl/workbook.xml", h)) return std::nullopt;
  return sheets;
}

// The parts the workbook's relations point at by their ids, as paths
// inside the archive.
std::optional<std::map<std::string, std::string>> relationTargets(zip_t* archive) {
  std::map<std::string, std::string> targets;
  XmlHandlers h;
  h.start = [&](std::string_view name, const XML_Char** attributes) {
    const char* relation = attribute(attributes, "Id");
    const std::string_view to = attribute(attributes, "Target") ? attribute(attributes, "Target") : "";
    if (name != "Relationship" || !relation || to.empty()) return;
    targets[relation] = to.starts_with("/") ? std::string(to.substr(1)) : "xl/" + std::string(to);
  };
  if (!parsePart(archive, "xl/_rels/workbook.xml.rels", h)) return std::nullopt;
  return targets;
}

}  // namespace

bool loadXlsxWorkbook(const std::filesystem::path& path, bool header, MemoryTables& tables,
                      std::string& error) {
  int status = 0;
  // libzip's open waits on a named pipe: only a regular file is opened.
  Archive archive(platform::isRegularFile(path) ? zip_open(path.c_str(), ZIP_RDONLY, &status) : nullptr);
  bool date1904 = false;
  const auto sheets = archive ? workbookSheets(archive.get(), date1904) : std::nullopt;
  const auto relations = archive ? relationTargets(archive.get()) : std::nullopt;
  if (!archive && status != 0) {
    zip_error_t zipError;
    zip_error_init_with_code(&zipError, status);
    error = workbookReason(WorkbookReason::DoesNotOpen, "libzip", zip_error_strerror(&zipError));
    zip_error_fini(&zipError);
    return false;
  }
  if (!sheets || !relations) {
    error = workbookReason(WorkbookReason::DoesNotOpen);
    return false;
  }
  const SharedStrings strings = sharedStrings(archive.get());
  CellStyles styles = cellStyles(archive.get());
  styles.date1904 = date1904;
  for (const SheetEntry& entry : *sheets) {
    const auto target = relations->find(entry.relation);
    const std::optional<bool> copied =
        target == relations->end() ? std::nullopt
                                   : copySheet(archive.get(), target->second, platform::utf8ToGbk(entry.name),
                                               {strings, styles, header}, tables);
    if (!copied) {
      error = workbookReason(WorkbookReason::SheetDoesNotRead);
      return false;
    }
    if (!*copied) return false;
  }
  return true;
}

}  // namespace qb::data::db
