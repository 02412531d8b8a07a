#pragma once
// 数据源窗口_Sqlite 数据库: an SQLite database file (relative names are read
// beside the label file), one of its tables, the fields ticked, and all
// records, a range or a statement; OK stores it as the current object's
// definition (kind 9) whenever the file exists.

class QWidget;

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

// Runs the window modally for the current data-source object.
void openSqliteSourceWindow(document::LabelDocument& document, QWidget* owner);

}  // namespace qb::app
