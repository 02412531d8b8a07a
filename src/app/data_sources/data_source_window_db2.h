#pragma once
// 数据源窗口_DB2 数据库: a DB2 database reached through its ODBC driver with
// server, port, protocol, database, user and password, one table listed as
// schema.table, the fields ticked, and all records, a range or a
// statement; OK stores it as the current object's definition (kind 10).

#include "app/data_sources/database_source_window.h"

class QLineEdit;

namespace qb::app {

class Db2SourceWindow : public DatabaseSourceWindow {
  Q_OBJECT

 public:
  explicit Db2SourceWindow(QWidget* parent = nullptr);

 protected:
  QWidget* buildConnectionGroup() override;
  std::string connectionText() const override;
  void showStoredConnection(const document::DataSourceDef& stored) override;
  void storeConnection(document::DataSourceDef& def) const override;
  SourceSelection selection(document::DataSourceDef& def) const override;
  data::TableCatalogue catalogue() const override { return data::TableCatalogue::Db2; }

 private:
  QLineEdit* server_ = nullptr;
  QLineEdit* port_ = nullptr;
  QLineEdit* protocol_ = nullptr;
  QLineEdit* database_ = nullptr;
  QLineEdit* user_ = nullptr;
  QLineEdit* password_ = nullptr;
};

void openDb2SourceWindow(QWidget* owner);

}  // namespace qb::app
