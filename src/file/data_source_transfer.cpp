// Block of the data-source object: the kind, the connection record of that
// kind alone, the enabled fields, the record count and the first record.
#include "file/record_transfers.h"

namespace qb::file {

using namespace qb::document;

namespace {

// The element is handed over by reference, so the same lambda fills it when reading and stores it
// when writing.
void texts(Archive& ar, TextList& list) {
  ar.array(list, kMinTextBytes, [&](std::string& text) { ar.text(text); });
}

void ints(Archive& ar, IntList& list) {
  ar.array(list, kMinIntBytes, [&](std::int32_t& value) { ar.int32(value); });
}

// A file of version 3.0 has the separator code but not yet the spare flag.
void transfer(Archive& ar, TextFileSource& s) {
  ar.text(s.path);
  ar.text(s.separator);
  ar.text(s.range);
  if (ar.hasVersion(2.6f)) ar.int32(s.separatorCode);
  if (ar.hasVersion(3.9f)) ar.boolean(s.spare);
}

// The sheet number is a text, and all field names share one text here, while the Access, EDB and
// DBF records keep them as a list.
void transfer(Archive& ar, ExcelSource& s) {
  ar.text(s.path);
  ar.text(s.sheetNumber);
  ar.text(s.sheet);
  ints(ar, s.fieldNumbers);
  ar.text(s.allFieldNames);
  if (ar.hasVersion(1.2f)) {
    ar.text(s.range);
    ar.int32(s.totalRecords);
  }
}

// The table is chosen by a number that follows the list of names; most other database records
// store the table name itself.
void transfer(Archive& ar, AccessSource& s) {
  ar.text(s.path);
  ar.text(s.password);
  texts(ar, s.tableNames);
  ar.int32(s.tableNumber);
  texts(ar, s.allFieldNames);
  ints(ar, s.fieldNumbers);
  ar.text(s.range);
}

void transfer(Archive& ar, MySqlSource& s) {
  ar.text(s.host);
  ar.text(s.user);
  ar.text(s.password);
  ar.text(s.database);
  // The port is an integer here but a text in the Db2 record.
  ar.int32(s.port);
  ar.text(s.table);
  ints(ar, s.fieldNumbers);
  ar.text(s.range);
}

// The database comes before the user and password, whereas the MySQL record stores it after them.
void transfer(Archive& ar, SqlServerSource& s) {
  ar.text(s.server);
  ar.text(s.database);
  ar.text(s.user);
  ar.text(s.password);
  ar.text(s.table);
  ints(ar, s.fieldNumbers);
  ar.text(s.range);
}

void transfer(Archive& ar, EdbSource& s) {
  ar.text(s.path);
  ar.text(s.password);
  texts(ar, s.allFieldNames);
  ints(ar, s.fieldNumbers);
  ar.text(s.range);
}

// The first five values match the EDB record; the driver follows from version 3.8 on.
void transfer(Archive& ar, DbfSource& s) {
  ar.text(s.path);
  ar.text(s.password);
  texts(ar, s.allFieldNames);
  ints(ar, s.fieldNumbers);
  ar.text(s.range);
  if (ar.hasVersion(3.8f)) ar.int32(s.driver);
}

// The provider leads and the column count closes the record, both without a version test.
void transfer(Archive& ar, OracleSource& s) {
  ar.int32(s.provider);
  ar.text(s.server);
  ar.text(s.database);
  ar.text(s.user);
  ar.text(s.password);
  ar.text(s.table);
  ints(ar, s.fieldNumbers);
  ar.text(s.range);
  ar.int32(s.columnCount);
}

void transfer(Archive& ar, SqliteSource& s) {
  ar.text(s.path);
  ar.text(s.password);
  ar.text(s.table);
  ints(ar, s.fieldNumbers);
  ar.text(s.range);
}

void transfer(Archive& ar, Db2Source& s) {
  ar.text(s.host);
  ar.text(s.database);
  ar.text(s.user);
  ar.text(s.password);
  ar.text(s.port);
  ar.text(s.protocol);
  ar.text(s.table);
  ints(ar, s.fieldNumbers);
  ar.text(s.range);
}

void transfer(Archive& ar, CustomSource& s) {
  ar.text(s.connectionString);
  ar.text(s.table);
  ints(ar, s.fieldNumbers);
  ar.text(s.range);
}

// The type of the chosen member selects the transfer overload. The kind must already be known,
// because the stream holds no other mark of which record follows. An unlisted kind moves nothing,
// and the field names come next.
void transferKindRecord(Archive& ar, DataSourceDef& source) {
  switch (static_cast<DataSourceKind>(source.kind)) {
    case DataSourceKind::TextFile:
      return transfer(ar, source.textFile);
    case DataSourceKind::Excel:
      return transfer(ar, source.excel);
    case DataSourceKind::Access:
      return transfer(ar, source.access);
    case DataSourceKind::MySql:
      return transfer(ar, source.mySql);
    case DataSourceKind::SqlServer:
      return transfer(ar, source.sqlServer);
    case DataSourceKind::Edb:
      return transfer(ar, source.edb);
    case DataSourceKind::Dbf:
      return transfer(ar, source.dbf);
    case DataSourceKind::Oracle:
      return transfer(ar, source.oracle);
    case DataSourceKind::Sqlite:
      return transfer(ar, source.sqlite);
    case DataSourceKind::Db2:
      return transfer(ar, source.db2);
    case DataSourceKind::Custom:
      return transfer(ar, source.custom);
    default:
      return;
  }
}

}  // namespace

// The order matters beyond the layout: the kind has to be transferred first, as transferKindRecord
// switches on it.
void transfer(Archive& ar, DataSourceDef& source) {
  ar.int32(source.kind);
  transferKindRecord(ar, source);
  texts(ar, source.fieldNames);
  ar.int32(source.recordCount);
  if (ar.hasVersion(6.9f)) {
    texts(ar, source.sampleValues);
  } else {
    // Versions before 6.9 store no sample values; clearing keeps those of an earlier use of
    // `source` from staying behind.
    source.sampleValues.clear();
  }
}

}  // namespace qb::file
