#pragma once
// 数据源窗口_EDB数据库(*.edb): one of the program's own database files, opened
// with its password, its fields ticked, and all records or a range; OK
// stores it as the current object's definition (kind 6).

#include <cstdint>
#include <string>

#include "app/data_sources/file_source_window.h"
#include "data/edb/edb_database.h"

class QLineEdit;
class QPushButton;

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

// What the window holds while it is open, its connection with it: it
// closes with the window, so that no opening sees an earlier one's file.
struct EdbWindowState {
  data::edb::EdbDatabase database;
  std::string openPath;  // the resolved path the database is open under
  std::string filePath;  // GBK, as typed or chosen; may be relative
  std::string password;  // of the last connect: what OK stores
  std::int32_t recordCount = 0;
};

class EdbSourceWindow : public FileSourceWindow {
  Q_OBJECT

 public:
  explicit EdbSourceWindow(document::LabelDocument& document, QWidget* parent = nullptr);
  ~EdbSourceWindow() override;

  void connectSource();
  void selectField();

  // What the window holds while it is open (read by the tests).
  const EdbWindowState& state() const { return state_; }

 protected:
  void build() override;
  void restore(const document::DataSourceDef& stored) override;
  void fileChosen(const QString& path) override;
  StoreStep beforeStore(const std::string& name) override;
  void store(document::DataSourceDef& def, const std::string& name) override;

 private:
  bool openDatabase(const std::string& path, const std::string& password);
  bool recount();

  QLineEdit* password_ = nullptr;
  QPushButton* connect_ = nullptr;
  EdbWindowState state_;
};

void openEdbSourceWindow(document::LabelDocument& document, QWidget* owner);

}  // namespace qb::app
