#include "data/sources/connection_texts.h"

#include <algorithm>
#include <array>

#include "data/sources/kind_table.h"
#include "platform/ascii_chars.h"
#include "platform/gbk_chars.h"
#include "platform/paths.h"

namespace qb::data {

using document::DataSourceDef;

namespace {

std::string lowerExtension(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  return platform::toLowerAscii(dot == std::string_view::npos ? path : path.substr(dot + 1));
}

std::string e(std::string_view value) { return escapeAttribute(value); }

struct Built {
  const DataSourceDef& def;
  std::string path;    // PATH
  std::string folder;  // FOLDER
  const ConnectionOptions& options;
};

std::string textFileText(const Built& b) {
  return "Driver={Microsoft Text Driver (*.txt; *.csv)};Dbq=" + e(b.folder) +
         ";Extensions=asc,csv,tab,txt;Persist Security Info=False";
}

std::string excelText(const Built& b) {
  const std::string extension = lowerExtension(b.path);
  const std::string header = b.options.excelHeader ? "yes" : "no";
  if (extension == "xls") {
    return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + e(b.path) +
           ";Extended Properties='Excel 8.0;HDR=" + header + (b.options.excelKeepTypes ? "" : ";IMEX=1") +
           "';";
  }
  std::string format;
  if (extension == "xlsb") format = "Excel 12.0";
  if (extension == "xlsx") format = "Excel 12.0 Xml";
  if (extension == "xlsm") format = "Excel 12.0 Macro";
  if (format.empty()) return {};
  return "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + e(b.path) + ";Extended Properties=\"" + format +
         ";HDR=" + header + ";IMEX=1;\"";
}

std::string accessText(const Built& b) {
  const std::string extension = lowerExtension(b.path);
  const std::string& password = b.def.access.password;
  if (extension == "mdb" || extension == "fno")
    return "Driver={Microsoft Access Driver (*.mdb)};DBQ=" + e(b.path) + ";Password=" + e(password) + ";";
  return "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + e(b.path) +
         ";Jet OLEDB:Database Password=" + e(password) + ";";
}

std::string mySqlText(const Built& b) {
  const auto& s = b.def.mySql;
  return "Server=" + e(s.host) + ";Port=" + std::to_string(s.port) + ";Database=" + e(s.database) +
         ";Uid=" + e(s.user) + ";Pwd=" + e(s.password) + ";";
}

std::string sqlServerText(const Built& b) {
  const auto& s = b.def.sqlServer;
  return "driver={sql server};server=" + e(s.server) + ";database=" + e(s.database) + ";uid=" + e(s.user) +
         ";pwd=" + e(s.password);
}

std::string edbText(const Built& b) {
  return "Database=" + e(b.path) + ";Pwd=" + e(b.def.edb.password) + ";";
}

std::string dbfText(const Built& b) {
  const std::string folder = e(b.folder);
  switch (b.def.dbf.driver) {
    case 0:
      return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + folder +
             ";Extended Properties=dBASE IV;User ID=Admin;Password=;";
    case 1:
      return "Driver={Microsoft Visual FoxPro Driver};UID=;PWD=;SourceType=DBF;SourceDB=" + folder + ";";
    case 2:
      return "ODBC;DefaultDir=" + folder + ";DRIVER=Driver do Microsoft dBase (*.dbf);DriverId=533;";
    case 3:
      return "Driver={Microsoft dBASE Driver (*.dbf)};DriverID=277;Dbq=" + folder + ";";
    case 4:
      return "Driver={Microsoft Visual FoxPro Driver};SourceType=DBF;SourceDB=" + e(b.path) +
             ";Exclusive=No;Collate=Machine;NULL=NO;DELETED=NO;BACKGROUNDFETCH=NO";
    case 5:
      return "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + folder +
             ";Extended Properties=dBASE IV;User ID=Admin;";
    default:
      return {};
  }
}

std::string oracleText(const Built& b) {
  const auto& s = b.def.oracle;
  const std::string dsn = e(oracleDsn(s));
  const std::string user = e(s.user);
  const std::string password = e(s.password);
  switch (s.provider) {
    case 0:
      return "Provider=msdaora.1;Data Source=" + dsn + ";User ID=" + user + ";Password=" + password + ";";
    case 1:
      return "Provider=MSDAORA.1;Password=" + password + ";User ID=" + user + ";Data Source=" + dsn +
             ";Persist Security Info=True";
    case 2:
      return "Provider=OraOLEDB.Oracle.1;Persist Security Info=True;User ID=" + user +
             ";Password=" + password + ";Data Source=" + dsn;
    case 3:
    case 4:
      return "Provider=OraOLEDB.Oracle;Data Source=" + dsn + ";User Id=" + user + ";Password=" + password +
             ";";
    default:
      return {};
  }
}

std::string sqliteText(const Built& b) { return "Database=" + e(b.path) + ";"; }

std::string db2Text(const Built& b) {
  const auto& s = b.def.db2;
  return "Driver={IBM DB2 ODBC DRIVER};Database=" + e(s.database) + ";Hostname=" + e(s.host) +
         ";Port=" + e(s.port) + ";Protocol=" + e(s.protocol) + ";Uid=" + e(s.user) + ";Pwd=" + e(s.password) +
         ";";
}

// The user's own text, exactly as typed: it is theirs to write whole.
std::string customText(const Built& b) { return b.def.custom.connectionString; }

using TextBuilder = std::string (*)(const Built&);

// Kind k's builder at index k - 1.
constexpr std::array<TextBuilder, 11> kBuilders = {textFileText,  excelText, accessText, mySqlText,
                                                   sqlServerText, edbText,   dbfText,    oracleText,
                                                   sqliteText,    db2Text,   customText};

}  // namespace

std::string escapeAttribute(std::string_view value) {
  auto blank = [](char c) { return platform::isAsciiSpace(c); };
  const bool plain = value.find_first_of(";{}") == std::string_view::npos &&
                     (value.empty() || (!blank(value.front()) && !blank(value.back()) &&
                                        value.front() != '\'' && value.front() != '"'));
  if (plain) return std::string(value);
  std::string braced = "{";
  for (char c : value) {
    braced += c;
    if (c == '}') braced += '}';
  }
  return braced + "}";
}

std::string oracleDsn(const document::OracleSource& source) {
  const bool blank = std::all_of(source.server.begin(), source.server.end(), [](char c) { return c == ' '; });
  return blank ? source.database : source.database + "_" + source.server;
}

std::string connectionText(const DataSourceDef& def, std::string_view labelFilePath,
                           const ConnectionOptions& options) {
  if (!kindTraits(def.kind)) return {};
  const std::string path = sourceFilePath(def, labelFilePath);
  const Built built{def, path, platform::folderOfPath(path), options};
  return kBuilders[static_cast<std::size_t>(def.kind - 1)](built);
}

}  // namespace qb::data
