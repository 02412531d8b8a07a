#pragma once
// 自定义数据源窗口: any connection text the user types (ODBC, or the OLE DB
// form of a workbook, an Access file or a DBF folder), one of its tables,
// the fields ticked, and all records, a range or a statement; OK stores it
// as the current object's definition (kind 11).

class QWidget;

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

// Runs the window modally for the current data-source object.
void openCustomSourceWindow(document::LabelDocument& document, QWidget* owner);

}  // namespace qb::app
