#pragma once
// 数据源窗口_文本文件(*.txt;*.csv): a text file whose lines are the records,
// how a line is cut into fields, a preview of its first lines and the
// record range; OK stores it as the current object's definition (kind 1).

#include <cstdint>
#include <string>
#include <vector>

#include "app/data_sources/file_source_window.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

// What the window holds while it is open: the last read. It lives and
// ends with the window, so that no opening sees an earlier one's file.
struct TextFileWindowState {
  bool readingFile = false;
  std::string separator;                // GBK
  std::vector<std::string> fieldNames;  // GBK
  std::int32_t recordCount = 0;
  // What the last read read: OK reads again when the file or the cut changed since.
  std::string readPath;
  std::int32_t readCode = -1;
};

class TextFileSourceWindow : public FileSourceWindow {
  Q_OBJECT

 public:
  explicit TextFileSourceWindow(document::LabelDocument& document, QWidget* parent = nullptr);

  // The window's handlers, also run by the tests.
  void readFromEdit();
  void cancel();
  void selectFixedSeparator();
  void selectOtherSeparator();
  void selectGroupRule();

  // What the window holds while it is open (read by the tests).
  const TextFileWindowState& state() const { return state_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void build() override;
  void restore(const document::DataSourceDef& stored) override;
  void fileChosen(const QString& path) override;
  StoreStep beforeStore(const std::string& name) override;
  void store(document::DataSourceDef& def, const std::string& name) override;

 private:
  void loadPreview(const std::string& gbkName);
  std::int32_t checkedCode() const;
  void checkCode(std::int32_t code);

  std::vector<QRadioButton*> separators_;  // by code 0 to 6
  QLineEdit* otherSeparator_ = nullptr;
  QLineEdit* groupRule_ = nullptr;
  QPushButton* readGroup_ = nullptr;  // 读入按钮1
  QPushButton* readOther_ = nullptr;  // 读入按钮2
  TextFileWindowState state_;
};

void openTextFileSourceWindow(document::LabelDocument& document, QWidget* owner);

}  // namespace qb::app
