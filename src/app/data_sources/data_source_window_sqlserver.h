#pragma once
// 数据源窗口_SQL Server 数据库: a SQL Server database reached with its
// server, name, user and password, its user tables (or every object name),
// the fields ticked, and all records, a range or a statement; OK stores it
// as the current object's definition (kind 5).

class QWidget;

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

// Runs the window modally for the current data-source object.
void openSqlServerSourceWindow(document::LabelDocument& document, QWidget* owner);

}  // namespace qb::app
