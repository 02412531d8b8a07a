#pragma once
// 数据源窗口_Sqlite 数据库: an SQLite database file (relative names are read
// beside the label file), one of its tables, the fields ticked, and all
// records, a range or a statement; OK stores it as the current object's
// definition (kind 9) whenever the file exists.

#include "app/data_sources/database_source_window.h"

class QLineEdit;

namespace qb::app {

class SqliteSourceWindow : public DatabaseSourceWindow {
  Q_OBJECT

 public:
  explicit SqliteSourceWindow(QWidget* parent = nullptr);

  void browse();

 protected:
  QWidget* buildConnectionGroup() override;
  std::string connectionText() const override;
  void showStoredConnection(const document::DataSourceDef& stored) override;
  void storeConnection(document::DataSourceDef& def) const override;
  SourceSelection selection(document::DataSourceDef& def) const override;
  bool canStore() const override;
  bool readyToConnect() const override;

 private:
  QLineEdit* fileName_ = nullptr;
  QLineEdit* password_ = nullptr;
};

void openSqliteSourceWindow(QWidget* owner);

}  // namespace qb::app
