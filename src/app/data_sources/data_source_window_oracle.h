#pragma once
// 数据源窗口_Oracle 数据库: an Oracle database reached through the provider
// of the chosen version with its service, server, user and password, one of
// the user's tables, the columns ticked, and all records, a range or a
// statement; OK stores it as the current object's definition (kind 8).

class QWidget;

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

// Runs the window modally for the current data-source object.
void openOracleSourceWindow(document::LabelDocument& document, QWidget* owner);

}  // namespace qb::app
