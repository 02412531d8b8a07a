#pragma once
// The connection texts of the server kinds (SQL Server, Oracle, DB2) and of
// custom sources mapped to ODBC connection texts for the drivers installed
// here. The text sent is always built here, pair by pair, from attributes
// of a short list per kind: a driver among the installed drivers (its name
// from settings for the server kinds) or a configured DSN, the server, its
// port, the database, the user, the password and the like. Anything else a
// text names (a driver library by its path, a file DSN, a file to save,
// driver options that load libraries or write trace files) and any value
// that a driver could read differently (odbc_attribute_list.h) is refused.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/db/connection_attributes.h"

namespace qb::data::db {

// The driver names of the kinds, from the settings file ([DataSource]
// SqlServerDriver, OracleDriver, Db2Driver), with "FreeTDS", "Oracle" and
// "IBM DB2 ODBC DRIVER" when they are not set.
std::string odbcDriverName(std::int32_t kind);

// What unixODBC knows here: the installed drivers and the configured DSNs.
struct OdbcInventory {
  std::vector<std::string> drivers;
  std::vector<std::string> dataSources;
};
OdbcInventory installedOdbcInventory();

// The ODBC text for the connection text of a server or custom kind; nothing
// when it cannot be mapped, names an attribute outside the kind's list or a
// driver or DSN not installed, or holds a value no driver takes safely.
std::optional<std::string> odbcConnectionText(std::int32_t kind, const std::string& connectionText,
                                              const OdbcInventory& installed);

// Where a custom text in OLE DB form ("Provider=…") goes: the kind of the
// file it names (Excel, Access, DBF), or nothing when it names none.
std::optional<std::int32_t> customFileKind(const ConnectionAttributes& attributes);

}  // namespace qb::data::db
