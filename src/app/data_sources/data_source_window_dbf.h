#pragma once
// 数据源窗口_DBF数据库(*.dbf): one dBASE or FoxPro table file reached through
// the driver chosen in the list, its fields ticked, and all records, a
// range or a statement; OK stores it as the current object's definition
// (kind 7).

#include <cstdint>
#include <string>

#include "app/data_sources/file_source_window.h"
#include "data/db/db_connection.h"
#include "data/db/db_recordset.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

// What the window holds while it is open, its connection with it: it
// closes with the window, so that no opening sees an earlier one's file.
struct DbfWindowState {
  data::db::DbConnection connection;
  data::db::DbRecordset recordset;
  std::string filePath;  // GBK, as typed or chosen; may be relative
  std::string password;
  std::int32_t recordCount = 0;
};

// The drivers the list offers, by index.
inline constexpr const char* kDbfDrivers[] = {
    "Microsoft.Jet.OLEDB.4.0",
    "Microsoft Visual FoxPro Driver",
    "Microsoft dBase (*.dbf);DriverId=533",
    "Microsoft dBASE Driver (*.dbf);DriverID=277",
    "Microsoft Visual FoxPro Driver ;Exclusive=No;Collate=Machine;NULL=NO;DELETED=NO;BACKGROUNDFETCH=NO",
    "Microsoft ACE OLEDB 12.0",
};

class DbfSourceWindow : public FileSourceWindow {
  Q_OBJECT

 public:
  explicit DbfSourceWindow(document::LabelDocument& document, QWidget* parent = nullptr);
  ~DbfSourceWindow() override;

  void connectSource();
  void selectField();
  void runStatement();

  // What the window holds while it is open (read by the tests).
  const DbfWindowState& state() const { return state_; }

 protected:
  void build() override;
  void restore(const document::DataSourceDef& stored) override;
  void fileChosen(const QString& path) override;
  StoreStep beforeStore(const std::string& name) override;
  void store(document::DataSourceDef& def, const std::string& name) override;

 private:
  bool ensureConnection();
  bool loadFieldList();
  bool recount();
  std::string table() const;

  QLineEdit* password_ = nullptr;
  QComboBox* driver_ = nullptr;
  QPushButton* connect_ = nullptr;
  DbfWindowState state_;
};

void openDbfSourceWindow(document::LabelDocument& document, QWidget* owner);

}  // namespace qb::app
