#pragma once
// The connection text of each kind of data source, built from the members
// of the kind's sub-record. The texts of the kinds reached through drivers
// keep the drivers' own forms; MySQL, SQLite and EDB sources, which the
// program opens through their libraries, get a text of the same shape so
// that every kind reaches its backend the same way. A value inserted into a
// text is escaped, so a ";" or "}" in a password or path cannot add or end
// an attribute.

#include <string>
#include <string_view>

#include "document/data_source_def.h"

namespace qb::data {

struct ConnectionOptions {
  bool excelHeader = true;      // the first row of a sheet holds the column names
  bool excelKeepTypes = false;  // leave out IMEX=1 (xls files only)
};

// The kind's connection text; "" when the definition names no way in (an
// unknown workbook extension, DBF driver or Oracle provider, kind 0).
std::string connectionText(const document::DataSourceDef& def, std::string_view labelFilePath,
                           const ConnectionOptions& options = {});

// An attribute value as it may stand in a connection text that this program
// reads back itself: unchanged when it holds nothing special, otherwise in
// braces with every "}" doubled (a blank, tab or line break at either end
// kept). The texts handed to ODBC drivers are built anew (odbc_texts.h).
std::string escapeAttribute(std::string_view value);

// The Oracle data-source name: database + "_" + server when the server,
// without its blanks, is not empty; the database alone otherwise.
std::string oracleDsn(const document::OracleSource& source);

}  // namespace qb::data
