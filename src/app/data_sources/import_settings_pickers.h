#pragma once
// The two small windows the batch list asks before it imports or exports a
// file: "导入文本设置:" for the field separator of a text file (its caption
// "导出文本设置:" when it exports) and "导入Access设置:" for the table of an
// Access database. Neither closes but through 确定(&O). The opener hands its
// ImportSettings with the inputs set, runs the window modally and reads the
// answer from the same record.

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace qb::app {

struct ImportSettings {
  std::string caption;                  // the text window's caption, translated by the opener (GBK)
  std::string separator = "\r\n";       // the answer (GBK)
  std::int32_t separatorCode = 0;       // the codes of the text-file source window, 5 never
  std::vector<std::string> tableNames;  // the Access window's tables (GBK)
  std::string chosenTable;              // its answer
};

// The separator of a choice: the first checked radio of the order
// line, space, slash, comma, TAB wins; with none of them, the other
// separator, lower-cased and made half-width (an empty one too).
struct SeparatorChoice {
  std::string separator;
  std::int32_t code;
};
enum class SeparatorRadio { Line, Space, Slash, Comma, Tab, Other };
SeparatorChoice separatorChoice(SeparatorRadio checked, const std::string& otherText);

// A window left only through its OK button: the close box and Esc do nothing.
class AnswerOnlyDialog : public QDialog {
 public:
  using QDialog::QDialog;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

class TextSeparatorDialog : public AnswerOnlyDialog {
 public:
  explicit TextSeparatorDialog(ImportSettings& settings, QWidget* parent = nullptr);
  void confirm();

 private:
  ImportSettings& settings_;
  std::vector<QRadioButton*> radios_;  // in SeparatorRadio order
  QLineEdit* other_ = nullptr;
};

class AccessImportDialog : public AnswerOnlyDialog {
 public:
  explicit AccessImportDialog(ImportSettings& settings, QWidget* parent = nullptr);
  void confirm();

 private:
  ImportSettings& settings_;
  QListWidget* tables_ = nullptr;
};

}  // namespace qb::app
