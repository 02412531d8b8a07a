#pragma once
// 数据源窗口_EDB数据库(*.edb): one of the program's own database files, opened
// with its password, its fields ticked, and all records or a range; OK
// stores it as the current object's definition (kind 6).

#include <cstdint>
#include <string>

#include "app/data_sources/source_window.h"
#include "data/edb/edb_database.h"

class QLineEdit;
class QPushButton;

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

class EdbSourceWindow : public SourceWindow {
  Q_OBJECT

 public:
  explicit EdbSourceWindow(QWidget* parent = nullptr);
  ~EdbSourceWindow() override;

  void browse();
  void connectSource();
  void selectField();
  void confirm();

  // What the window holds while it is open (read by the tests).
  const EdbWindowState& state() const { return state_; }

 private:
  void build();
  void restore();
  bool openDatabase(const std::string& path, const std::string& password);
  bool recount();

  QLineEdit* fileName_ = nullptr;
  QLineEdit* password_ = nullptr;
  QPushButton* browse_ = nullptr;
  QPushButton* connect_ = nullptr;
  EdbWindowState state_;
};

void openEdbSourceWindow(QWidget* owner);

}  // namespace qb::app
