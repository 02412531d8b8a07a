#pragma once
// 自定义数据源窗口: any connection text the user types (ODBC, or the OLE DB
// form of a workbook, an Access file or a DBF folder), one of its tables,
// the fields ticked, and all records, a range or a statement; OK stores it
// as the current object's definition (kind 11).

#include "app/data_sources/database_source_window.h"

class QLineEdit;

namespace qb::app {

class CustomSourceWindow : public DatabaseSourceWindow {
  Q_OBJECT

 public:
  explicit CustomSourceWindow(QWidget* parent = nullptr);

 protected:
  QWidget* buildConnectionGroup() override;
  std::string connectionText() const override;
  void showStoredConnection(const document::DataSourceDef& stored) override;
  void storeConnection(document::DataSourceDef& def) const override;
  SourceSelection selection(document::DataSourceDef& def) const override;
  data::TableCatalogue catalogue() const override;
  bool bracketTables() const override;

 private:
  QLineEdit* text_ = nullptr;
};

void openCustomSourceWindow(QWidget* owner);

}  // namespace qb::app
