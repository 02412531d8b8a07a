#include "data/db/odbc_texts.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "data/sources/connection_texts.h"
#include "document/data_source_def.h"
#include "platform/ini.h"

namespace qb::data::db {

namespace {

using document::DataSourceKind;

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string pair(const char* key, const std::string& value) {
  return std::string(key) + "=" + escapeAttribute(value) + ";";
}

bool installed(const std::string& driver, const std::vector<std::string>& drivers) {
  const std::string wanted = lower(driver);
  return std::any_of(drivers.begin(), drivers.end(),
                     [&](const std::string& d) { return lower(d) == wanted; });
}

// A custom text's driver, kept only when it is an installed driver's name.
std::optional<std::string> customOdbcText(const std::string& text, const ConnectionAttributes& attributes,
                                          const std::vector<std::string>& drivers) {
  if (attributes.has("FILEDSN") || attributes.has("SAVEFILE")) return std::nullopt;
  if (attributes.has("Driver"))
    return installed(attributes.value("Driver"), drivers) ? std::optional(text) : std::nullopt;
  return attributes.has("DSN") ? std::optional(text) : std::nullopt;
}

}  // namespace

std::string odbcDriverName(std::int32_t kind) {
  switch (static_cast<DataSourceKind>(kind)) {
    case DataSourceKind::SqlServer:
      return platform::readSetting("DataSource", "SqlServerDriver", "FreeTDS");
    case DataSourceKind::Oracle:
      return platform::readSetting("DataSource", "OracleDriver", "Oracle");
    case DataSourceKind::Db2:
      return platform::readSetting("DataSource", "Db2Driver", "IBM DB2 ODBC DRIVER");
    default:
      return {};
  }
}

std::vector<std::string> installedOdbcDrivers() {
  std::vector<std::string> drivers;
  SQLHENV environment = SQL_NULL_HENV;
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment))) return drivers;
  SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  SQLCHAR name[256];
  SQLCHAR attributes[1024];
  SQLSMALLINT nameLength = 0, attributesLength = 0;
  SQLUSMALLINT direction = SQL_FETCH_FIRST;
  while (SQL_SUCCEEDED(SQLDrivers(environment, direction, name, sizeof name, &nameLength, attributes,
                                  sizeof attributes, &attributesLength))) {
    drivers.emplace_back(reinterpret_cast<char*>(name));
    direction = SQL_FETCH_NEXT;
  }
  SQLFreeHandle(SQL_HANDLE_ENV, environment);
  return drivers;
}

std::optional<std::string> odbcConnectionText(std::int32_t kind, const std::string& connectionText,
                                              const std::vector<std::string>& drivers) {
  const ConnectionAttributes a(connectionText);
  if (kind == static_cast<std::int32_t>(DataSourceKind::Custom))
    return customOdbcText(connectionText, a, drivers);
  const std::string driver = odbcDriverName(kind);
  if (driver.empty() || driver.find('/') != std::string::npos || !installed(driver, drivers))
    return std::nullopt;
  const std::string head = "DRIVER={" + driver + "};";
  switch (static_cast<DataSourceKind>(kind)) {
    case DataSourceKind::SqlServer:
      return head + pair("SERVER", a.value("server")) + pair("DATABASE", a.value("database")) +
             pair("UID", a.value("uid")) + pair("PWD", a.value("pwd"));
    case DataSourceKind::Oracle: {
      // DBQ is the Oracle driver's service name; DATABASE names the same
      // store for drivers that read that key instead.
      const std::string user = a.has("User ID") ? a.value("User ID") : a.value("User Id");
      return head + pair("DBQ", a.value("Data Source")) + pair("DATABASE", a.value("Data Source")) +
             pair("UID", user) + pair("PWD", a.value("Password"));
    }
    case DataSourceKind::Db2:
      return head + pair("DATABASE", a.value("Database")) + pair("HOSTNAME", a.value("Hostname")) +
             pair("PORT", a.value("Port")) + pair("PROTOCOL", a.value("Protocol")) +
             pair("UID", a.value("Uid")) + pair("PWD", a.value("Pwd"));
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
