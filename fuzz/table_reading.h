#pragma once
// What a run does with an open store's tables: every field of every record
// of every table it lists, read by name and by text.

#include <string>

#include "data/db/db_connection.h"
#include "data/db/db_recordset.h"

namespace qb::fuzz {

inline void readTable(data::db::DbConnection& connection, const std::string& table) {
  data::db::DbRecordset records;
  records.setConnection(connection);
  if (!records.open("select * from [" + table + "]")) return;
  for (records.moveFirst(); !records.isEof(); records.moveNext())
    for (int field = 0; field < records.fieldCount(); ++field) {
      (void)records.fieldName(field);
      (void)records.fieldText(field);
    }
}

inline void readEveryTable(data::db::DbConnection& connection) {
  for (const std::string& table : connection.listTables()) readTable(connection, table);
}

}  // namespace qb::fuzz
