#pragma once
// 数据源窗口_MySQL 数据库: a MySQL or MariaDB server reached with its
// address, port, user, password and database, one of its tables, the
// fields ticked, and all records, a range or a statement; OK stores it as
// the current object's definition (kind 4).

class QWidget;

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

// Runs the window modally for the current data-source object.
void openMySqlSourceWindow(document::LabelDocument& document, QWidget* owner);

}  // namespace qb::app
