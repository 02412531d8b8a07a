#pragma once
// 数据源窗口_DB2 数据库: a DB2 database reached through its ODBC driver with
// server, port, protocol, database, user and password, one table listed as
// schema.table, the fields ticked, and all records, a range or a
// statement; OK stores it as the current object's definition (kind 10).

class QWidget;

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

// Runs the window modally for the current data-source object.
void openDb2SourceWindow(document::LabelDocument& document, QWidget* owner);

}  // namespace qb::app
