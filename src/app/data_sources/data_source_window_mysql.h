#pragma once
// 数据源窗口_MySQL 数据库: a MySQL or MariaDB server reached with its
// address, port, user, password and database, one of its tables, the
// fields ticked, and all records, a range or a statement; OK stores it as
// the current object's definition (kind 4).

#include "app/data_sources/database_source_window.h"

class QLineEdit;

namespace qb::app {

class MySqlSourceWindow : public DatabaseSourceWindow {
  Q_OBJECT

 public:
  explicit MySqlSourceWindow(QWidget* parent = nullptr);

 protected:
  QWidget* buildConnectionGroup() override;
  std::string connectionText() const override;
  void showStoredConnection(const document::DataSourceDef& stored) override;
  void storeConnection(document::DataSourceDef& def) const override;
  SourceSelection selection(document::DataSourceDef& def) const override;

 private:
  QLineEdit* server_ = nullptr;
  QLineEdit* port_ = nullptr;
  QLineEdit* user_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLineEdit* database_ = nullptr;
};

void openMySqlSourceWindow(QWidget* owner);

}  // namespace qb::app
