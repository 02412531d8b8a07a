#pragma once
// 数据源窗口_Oracle 数据库: an Oracle database reached through the provider
// of the chosen version with its service, server, user and password, one of
// the user's tables, the columns ticked, and all records, a range or a
// statement; OK stores it as the current object's definition (kind 8).

#include "app/data_sources/database_source_window.h"

class QComboBox;
class QLineEdit;

namespace qb::app {

class OracleSourceWindow : public DatabaseSourceWindow {
  Q_OBJECT

 public:
  explicit OracleSourceWindow(QWidget* parent = nullptr);

 protected:
  QWidget* buildConnectionGroup() override;
  std::string connectionText() const override;
  void showStoredConnection(const document::DataSourceDef& stored) override;
  void storeConnection(document::DataSourceDef& def) const override;
  SourceSelection selection(document::DataSourceDef& def) const override;
  void storeListing(document::DataSourceDef& def, int listedFields) const override {
    def.oracle.columnCount = listedFields;
  }
  data::TableCatalogue catalogue() const override { return data::TableCatalogue::OracleUser; }

 private:
  QComboBox* version_ = nullptr;
  QLineEdit* server_ = nullptr;
  QLineEdit* database_ = nullptr;
  QLineEdit* user_ = nullptr;
  QLineEdit* password_ = nullptr;
};

void openOracleSourceWindow(QWidget* owner);

}  // namespace qb::app
