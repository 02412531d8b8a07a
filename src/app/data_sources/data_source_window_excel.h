#pragma once
// 数据源窗口_Excel 文件(*.xls;*.xlsx): one sheet of a workbook whose first row
// names the fields, the fields ticked, and all rows, a range of rows or a
// statement over the workbook; OK stores it as the current object's
// definition (kind 2).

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

// What the window holds while it is open, the open workbook with it: it
// closes with the window, so that no opening sees an earlier one's sheet.
struct ExcelWindowState {
  data::db::DbConnection connection;
  data::db::DbRecordset recordset;
  bool connected = false;
  std::string sheet;  // GBK, as the workbook lists it ("Sheet1$")
  std::int32_t columnCount = 0;
  std::int32_t rowCount = 0;
  std::int32_t recordCount = 0;
  std::int32_t rangeLimit = 0;  // the stored sheet's rows
};

class ExcelSourceWindow : public FileSourceWindow {
  Q_OBJECT

 public:
  explicit ExcelSourceWindow(document::LabelDocument& document, QWidget* parent = nullptr);
  ~ExcelSourceWindow() override;

  void refresh();
  void selectField();
  void runStatement();

  // What the window holds while it is open (read by the tests).
  const ExcelWindowState& state() const { return state_; }

 protected:
  void build() override;
  void restore(const document::DataSourceDef& stored) override;
  void fileChosen(const QString& path) override;
  StoreStep beforeStore(const std::string& name) override;
  void store(document::DataSourceDef& def, const std::string& name) override;

 private:
  bool analyse(const std::string& path);
  bool showFieldValues(const std::string& path);
  void showAnalysis(const std::string& path);
  std::int32_t sheetNumber() const;
  void enableLists(bool enabled);

  QLineEdit* sheetNumber_ = nullptr;
  ExcelWindowState state_;
};

void openExcelSourceWindow(document::LabelDocument& document, QWidget* owner);

}  // namespace qb::app
