#include "data/sources/kind_table.h"

#include <utility>

#include "data/sources/kind_table_data.h"
#include "platform/gbk_chars.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace qb::data {

using document::DataSourceDef;
using document::DataSourceKind;

const KindTraits* kindTraits(std::int32_t kind) {
  if (kind < 1 || kind > 11) return nullptr;
  return &kindTraitsTable()[static_cast<std::size_t>(kind - 1)];
}

std::int64_t fieldPosition(const KindTraits& traits, std::int32_t fieldNumber) {
  return static_cast<std::int64_t>(fieldNumber) - traits.firstFieldNumber;
}

std::string kindDisplayName(std::int32_t kind) {
  const KindTraits* traits = kindTraits(kind);
  return platform::gbk(traits ? traits->displayName : "无数据库连接！");
}

const std::string& sourceRange(const DataSourceDef& def) {
  static const std::string none;
  switch (static_cast<DataSourceKind>(def.kind)) {
    case DataSourceKind::TextFile:
      return def.textFile.range;
    case DataSourceKind::Excel:
      return def.excel.range;
    case DataSourceKind::Access:
      return def.access.range;
    case DataSourceKind::MySql:
      return def.mySql.range;
    case DataSourceKind::SqlServer:
      return def.sqlServer.range;
    case DataSourceKind::Edb:
      return def.edb.range;
    case DataSourceKind::Dbf:
      return def.dbf.range;
    case DataSourceKind::Oracle:
      return def.oracle.range;
    case DataSourceKind::Sqlite:
      return def.sqlite.range;
    case DataSourceKind::Db2:
      return def.db2.range;
    case DataSourceKind::Custom:
      return def.custom.range;
    default:
      return none;
  }
}

const document::IntList* sourceFieldNumbers(const DataSourceDef& def) {
  switch (static_cast<DataSourceKind>(def.kind)) {
    case DataSourceKind::Excel:
      return &def.excel.fieldNumbers;
    case DataSourceKind::Access:
      return &def.access.fieldNumbers;
    case DataSourceKind::MySql:
      return &def.mySql.fieldNumbers;
    case DataSourceKind::SqlServer:
      return &def.sqlServer.fieldNumbers;
    case DataSourceKind::Edb:
      return &def.edb.fieldNumbers;
    case DataSourceKind::Dbf:
      return &def.dbf.fieldNumbers;
    case DataSourceKind::Oracle:
      return &def.oracle.fieldNumbers;
    case DataSourceKind::Sqlite:
      return &def.sqlite.fieldNumbers;
    case DataSourceKind::Db2:
      return &def.db2.fieldNumbers;
    case DataSourceKind::Custom:
      return &def.custom.fieldNumbers;
    default:
      return nullptr;
  }
}

document::IntList* sourceFieldNumbers(DataSourceDef& def) {
  return const_cast<document::IntList*>(sourceFieldNumbers(std::as_const(def)));
}

namespace {

const std::string* storedFilePath(const DataSourceDef& def) {
  switch (static_cast<DataSourceKind>(def.kind)) {
    case DataSourceKind::TextFile:
      return &def.textFile.path;
    case DataSourceKind::Excel:
      return &def.excel.path;
    case DataSourceKind::Access:
      return &def.access.path;
    case DataSourceKind::Edb:
      return &def.edb.path;
    case DataSourceKind::Dbf:
      return &def.dbf.path;
    case DataSourceKind::Sqlite:
      return &def.sqlite.path;
    default:
      return nullptr;
  }
}

// The name is GBK: a "]" or "`" that is the second byte of a character is
// part of that character, not a closing quote, and is not doubled (doubling
// it would leave a quote of its own once the text is converted).
std::string quotedPart(std::string_view name, char open, char close) {
  std::string quoted(1, open);
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t width = platform::boundedCharacterLength(name, i);
    quoted += name.substr(i, width);
    if (width == 1 && name[i] == close) quoted += close;
    i += width;
  }
  quoted += close;
  return quoted;
}

std::string quotedParts(std::string_view name, char open, char close) {
  std::string quoted;
  for (std::size_t start = 0;;) {
    const std::size_t dot = name.find('.', start);
    quoted += quotedPart(name.substr(start, dot - start), open, close);
    if (dot == std::string_view::npos) return quoted;
    quoted += '.';
    start = dot + 1;
  }
}

}  // namespace

std::string sourceFilePath(const DataSourceDef& def, std::string_view labelFilePath) {
  const std::string* stored = storedFilePath(def);
  return stored ? platform::resolveStoredPath(*stored, labelFilePath) : std::string();
}

std::string fileNameOfPath(std::string_view path) {
  std::size_t separator = path.rfind('\\');
  if (separator == std::string_view::npos) separator = path.rfind('/');
  return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::string sourceTableName(const DataSourceDef& def, std::string_view labelFilePath) {
  switch (static_cast<DataSourceKind>(def.kind)) {
    case DataSourceKind::TextFile:
    case DataSourceKind::Dbf:
      return fileNameOfPath(sourceFilePath(def, labelFilePath));
    case DataSourceKind::Excel:
      return def.excel.sheet;
    case DataSourceKind::Access: {
      const auto& names = def.access.tableNames;
      const std::int32_t n = def.access.tableNumber;
      return n >= 1 && n <= static_cast<std::int32_t>(names.size()) ? names[n - 1] : std::string();
    }
    case DataSourceKind::MySql:
      return def.mySql.table;
    case DataSourceKind::SqlServer:
      return def.sqlServer.table;
    case DataSourceKind::Oracle:
      return def.oracle.table;
    case DataSourceKind::Sqlite:
      return def.sqlite.table;
    case DataSourceKind::Db2:
      return def.db2.table;
    case DataSourceKind::Custom:
      return def.custom.table;
    default:
      return {};
  }
}

std::string quoteName(const KindTraits& traits, std::string_view name) {
  switch (traits.quoting) {
    case NameQuoting::Brackets:
      return quotedPart(name, '[', ']');
    case NameQuoting::QualifiedBrackets:
      return quotedParts(name, '[', ']');
    case NameQuoting::Backticks:
      return quotedParts(name, '`', '`');
    case NameQuoting::WholeBackticks:
      return quotedPart(name, '`', '`');
    case NameQuoting::DoubleQuotes:
      return quotedPart(name, '"', '"');
    case NameQuoting::QualifiedDoubleQuotes:
      return quotedParts(name, '"', '"');
  }
  return std::string(name);
}

namespace {

// How the engines a connection may report quote a name, matched at the
// start of the name the engine gives itself, without regard to case.
struct EngineDialect {
  std::string_view engine;
  NameQuoting quoting;
  RowPaging paging;
};
constexpr EngineDialect kEngineDialects[] = {
    {"MySQL", NameQuoting::WholeBackticks, RowPaging::Limit},
    {"MariaDB", NameQuoting::WholeBackticks, RowPaging::Limit},
    {"Microsoft SQL Server", NameQuoting::Brackets, RowPaging::Top},
    {"SQL Server", NameQuoting::Brackets, RowPaging::Top},
    {"Sybase", NameQuoting::Brackets, RowPaging::Top},
    {"ACCESS", NameQuoting::Brackets, RowPaging::Top},
    // DB2 lists its tables as schema.table.
    {"DB2", NameQuoting::QualifiedDoubleQuotes, RowPaging::FetchFirst},
    {"SQLite", NameQuoting::DoubleQuotes, RowPaging::Limit},
};

bool startsWithCaseless(std::string_view text, std::string_view head) {
  return text.size() >= head.size() &&
         platform::toUpperAscii(text.substr(0, head.size())) == platform::toUpperAscii(head);
}

}  // namespace

KindTraits engineTraits(const KindTraits& traits, std::string_view engine) {
  KindTraits over = traits;
  if (!traits.quotingByEngine || engine.empty()) return over;
  // Any other engine takes the standard's double quotes and FETCH FIRST.
  over.quoting = NameQuoting::DoubleQuotes;
  over.paging = RowPaging::FetchFirst;
  for (const EngineDialect& row : kEngineDialects) {
    if (!startsWithCaseless(engine, row.engine)) continue;
    over.quoting = row.quoting;
    over.paging = row.paging;
  }
  return over;
}

std::string quoteTableName(const KindTraits& traits, std::string_view name) {
  if (name.size() >= 2 && name.front() == '[' && name.back() == ']') return std::string(name);
  return quoteName(traits, name);
}

}  // namespace qb::data
