#pragma once
// 数据源窗口_Access 数据库(*.mdb;*.accdb): an Access database file and its
// password, one of its tables, the fields ticked, and all records, a range
// or a statement; OK stores it as the current object's definition (kind 3).

#include <cstdint>
#include <string>

#include "app/data_sources/file_source_window.h"
#include "data/db/db_connection.h"
#include "data/db/db_recordset.h"

class QLineEdit;

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

// What the window holds while it is open, its connection with it: it
// closes with the window, so that no opening sees an earlier one's file.
struct AccessWindowState {
  data::db::DbConnection connection;
  data::db::DbRecordset recordset;
  std::int32_t recordCount = 0;
  std::int32_t rangeLimit = 0;  // the stored table's records
};

class AccessSourceWindow : public FileSourceWindow {
  Q_OBJECT

 public:
  explicit AccessSourceWindow(document::LabelDocument& document, QWidget* parent = nullptr);
  ~AccessSourceWindow() override;

  void connectSource();
  void selectTable();
  void selectField();
  void runStatement();

  // What the window holds while it is open (read by the tests).
  const AccessWindowState& state() const { return state_; }

 protected:
  void build() override;
  void restore(const document::DataSourceDef& stored) override;
  void store(document::DataSourceDef& def, const std::string& name) override;
  void afterStore() override;

 private:
  bool openConnection(data::db::DbConnection& connection, const std::string& path) const;
  void listFields(const std::string& table);
  bool recount();
  std::string currentTable() const;
  std::string resolvedFile() const;
  void enableLists(bool enabled);

  QLineEdit* password_ = nullptr;
  QPushButton* connect_ = nullptr;
  AccessWindowState state_;
};

void openAccessSourceWindow(document::LabelDocument& document, QWidget* owner);

}  // namespace qb::app
