#pragma once
// 数据源窗口_Access 数据库(*.mdb;*.accdb): an Access database file and its
// password, one of its tables, the fields ticked, and all records, a range
// or a statement; OK stores it as the current object's definition (kind 3).

#include <cstdint>
#include <string>

#include "app/data_sources/source_window.h"
#include "data/db/db_connection.h"
#include "data/db/db_recordset.h"

class QLineEdit;
class QPushButton;

namespace qb::app {

// What the window holds while it is open, its connection with it: it
// closes with the window, so that no opening sees an earlier one's file.
struct AccessWindowState {
  data::db::DbConnection connection;
  data::db::DbRecordset recordset;
  std::int32_t recordCount = 0;
  std::int32_t rangeLimit = 0;  // the stored table's records
};

class AccessSourceWindow : public SourceWindow {
  Q_OBJECT

 public:
  explicit AccessSourceWindow(QWidget* parent = nullptr);
  ~AccessSourceWindow() override;

  void browse();
  void connectSource();
  void selectTable();
  void selectField();
  void runStatement();
  void confirm();

  // What the window holds while it is open (read by the tests).
  const AccessWindowState& state() const { return state_; }

 private:
  void build();
  void restore();
  bool openConnection(data::db::DbConnection& connection, const std::string& path) const;
  void listFields(const std::string& table);
  bool recount();
  std::string currentTable() const;
  std::string resolvedFile() const;
  void enableLists(bool enabled);

  QLineEdit* fileName_ = nullptr;
  QLineEdit* password_ = nullptr;
  QPushButton* browse_ = nullptr;
  QPushButton* connect_ = nullptr;
  AccessWindowState state_;
};

void openAccessSourceWindow(QWidget* owner);

}  // namespace qb::app
