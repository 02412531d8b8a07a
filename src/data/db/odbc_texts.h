#pragma once
// The connection texts of the server kinds (SQL Server, Oracle, DB2) and of
// custom sources mapped to ODBC connection texts for the drivers installed
// here. Driver names come from settings and must be among the installed
// drivers; a text naming a driver library by its path, a file DSN or a
// driver not installed is refused.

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

// The names odbcinst lists as installed drivers.
std::vector<std::string> installedOdbcDrivers();

// The ODBC text for `attributes` of a server kind; nothing when it cannot
// be mapped or its driver is not installed.
std::optional<std::string> odbcConnectionText(std::int32_t kind, const std::string& connectionText,
                                              const std::vector<std::string>& installedDrivers);

// Where a custom text in OLE DB form ("Provider=…") goes: the kind of the
// file it names (Excel, Access, DBF), or nothing when it names none.
std::optional<std::int32_t> customFileKind(const ConnectionAttributes& attributes);

}  // namespace qb::data::db
