#include "data/db/odbc_texts.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include "data/db/odbc_attribute_list.h"
#include "data/db/odbc_handle.h"
#include "document/data_source_def.h"
#include "platform/gbk_chars.h"
#include "platform/settings_table.h"

namespace qb::data::db {

namespace {

using document::DataSourceKind;

std::string lower(std::string_view text) { return platform::toLowerAscii(text); }

// The attributes a custom text may name besides its driver or DSN, spelled
// as they are sent: where the server is, which database, who connects.
// A file the driver opens is never among them, save the database itself.
constexpr std::array<std::string_view, 18> kCustomAttributes = {
    "Server",   "Servername", "Address",  "Host",        "Hostname",      "Port",
    "Database", "DB",         "DBQ",      "UID",         "User",          "Username",
    "PWD",      "Password",   "Protocol", "TDS_Version", "ClientCharset", "Charset"};

// The installed name that `name` stands for, in its installed spelling.
std::optional<std::string> installedName(std::string_view name, const std::vector<std::string>& names) {
  const std::string wanted = lower(std::string(name));
  const auto found =
      std::find_if(names.begin(), names.end(), [&](const std::string& n) { return lower(n) == wanted; });
  if (found == names.end()) return std::nullopt;
  return *found;
}

// "DRIVER={name};" for a driver name that braces hold safely.
std::optional<std::string> driverPair(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos || !isPlainOdbcValue(name)) return std::nullopt;
  return "DRIVER={" + name + "};";
}

// Joins "KEY=value;" pairs; nothing when a value is not plain.
std::optional<std::string> joinPairs(std::string head,
                                     const std::vector<std::pair<std::string_view, std::string>>& pairs) {
  for (const auto& [key, value] : pairs) {
    if (!isPlainOdbcValue(value)) return std::nullopt;
    head += std::string(key) + "=" + value + ";";
  }
  return head;
}

// A custom text rebuilt from what it names, every keyword on the list and
// named once, with exactly one installed driver or configured DSN.
std::optional<std::string> customOdbcText(const std::string& text, const OdbcInventory& installed) {
  const std::optional<std::vector<OdbcAttribute>> attributes = parseOdbcAttributes(text);
  if (!attributes) return std::nullopt;
  std::optional<std::string> head;
  std::vector<std::pair<std::string_view, std::string>> pairs;
  std::set<std::string> seen;
  for (const OdbcAttribute& a : *attributes) {
    const std::string keyword = lower(a.keyword);
    if (!seen.insert(keyword).second) return std::nullopt;
    if (keyword == "driver" || keyword == "dsn") {
      if (head) return std::nullopt;
      const bool driver = keyword == "driver";
      const std::optional<std::string> name =
          installedName(a.value, driver ? installed.drivers : installed.dataSources);
      if (!name) return std::nullopt;
      head = driver ? driverPair(*name)
                    : (isPlainOdbcValue(*name) ? std::optional("DSN=" + *name + ";") : std::nullopt);
      if (!head) return std::nullopt;
      continue;
    }
    const auto known = std::find_if(kCustomAttributes.begin(), kCustomAttributes.end(),
                                    [&](std::string_view k) { return lower(std::string(k)) == keyword; });
    if (known == kCustomAttributes.end()) return std::nullopt;
    pairs.emplace_back(*known, a.value);
  }
  if (!head) return std::nullopt;
  return joinPairs(*head, pairs);
}

}  // namespace

std::string odbcDriverName(std::int32_t kind) {
  switch (static_cast<DataSourceKind>(kind)) {
    case DataSourceKind::SqlServer:
      return platform::settingText(platform::setting::kSqlServerDriver);
    case DataSourceKind::Oracle:
      return platform::settingText(platform::setting::kOracleDriver);
    case DataSourceKind::Db2:
      return platform::settingText(platform::setting::kDb2Driver);
    default:
      return {};
  }
}

namespace {

// The names SQLDrivers or SQLDataSources lists, one call after the other.
template <typename Lister>
std::vector<std::string> listNames(SQLHENV environment, Lister list) {
  std::vector<std::string> names;
  SQLCHAR name[256];
  SQLCHAR description[1024];
  SQLSMALLINT nameLength = 0, descriptionLength = 0;
  SQLUSMALLINT direction = SQL_FETCH_FIRST;
  while (SQL_SUCCEEDED(list(environment, direction, name, static_cast<SQLSMALLINT>(sizeof name), &nameLength,
                            description, static_cast<SQLSMALLINT>(sizeof description), &descriptionLength))) {
    names.emplace_back(reinterpret_cast<char*>(name));
    direction = SQL_FETCH_NEXT;
  }
  return names;
}

}  // namespace

OdbcInventory installedOdbcInventory() {
  const OdbcEnvironment environment = makeOdbcEnvironment();
  if (!environment) return {};
  return {listNames(environment.get(), SQLDrivers), listNames(environment.get(), SQLDataSources)};
}

std::optional<std::string> odbcConnectionText(std::int32_t kind, const std::string& connectionText,
                                              const OdbcInventory& installed) {
  if (kind == static_cast<std::int32_t>(DataSourceKind::Custom))
    return customOdbcText(connectionText, installed);
  const std::optional<std::string> driver = installedName(odbcDriverName(kind), installed.drivers);
  const std::optional<std::string> head = driver ? driverPair(*driver) : std::nullopt;
  if (!head) return std::nullopt;
  const ConnectionAttributes a(connectionText);
  switch (static_cast<DataSourceKind>(kind)) {
    case DataSourceKind::SqlServer:
      // FreeTDS gives the narrow calls Latin-1 unless told otherwise, and
      // every other character as "?": the texts travel as UTF-8.
      return joinPairs(*head, {{"SERVER", a.value("server")},
                               {"DATABASE", a.value("database")},
                               {"UID", a.value("uid")},
                               {"PWD", a.value("pwd")},
                               {"ClientCharset", "UTF-8"}});
    case DataSourceKind::Oracle: {
      // DBQ is the Oracle driver's service name; DATABASE names the same
      // store for drivers that read that key instead.
      const std::string user = a.has("User ID") ? a.value("User ID") : a.value("User Id");
      return joinPairs(*head, {{"DBQ", a.value("Data Source")},
                               {"DATABASE", a.value("Data Source")},
                               {"UID", user},
                               {"PWD", a.value("Password")}});
    }
    case DataSourceKind::Db2:
      return joinPairs(*head, {{"DATABASE", a.value("Database")},
                               {"HOSTNAME", a.value("Hostname")},
                               {"PORT", a.value("Port")},
                               {"PROTOCOL", a.value("Protocol")},
                               {"UID", a.value("Uid")},
                               {"PWD", a.value("Pwd")}});
    default:
      return std::nullopt;
  }
}

std::optional<std::int32_t> customFileKind(const ConnectionAttributes& attributes) {
  if (!attributes.has("Provider")) return std::nullopt;
  const std::string provider = lower(attributes.value("Provider"));
  if (!provider.starts_with("microsoft.jet.oledb") && !provider.starts_with("microsoft.ace.oledb"))
    return std::nullopt;
  const std::string properties = lower(attributes.value("Extended Properties"));
  if (properties.find("dbase") != std::string::npos) return static_cast<std::int32_t>(DataSourceKind::Dbf);
  const std::string extension =
      lower(std::filesystem::path(attributes.value("Data Source")).extension().string());
  if (extension == ".xls" || extension == ".xlsx" || extension == ".xlsm" || extension == ".xlsb")
    return static_cast<std::int32_t>(DataSourceKind::Excel);
  if (extension == ".mdb" || extension == ".accdb") return static_cast<std::int32_t>(DataSourceKind::Access);
  return std::nullopt;
}

}  // namespace qb::data::db
