#pragma once
// 数据特殊处理: the modal window that edits one special data processing
// rule, of the current object or, for combined data, of one element.
#include <QDialog>

#include "document/data_processing_rule.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace qb::editor {
class CanvasEditor;
}

namespace qb::app {

class DataProcessingWindow : public QDialog {
 public:
  // With `elementRule` the window edits that rule (combined data) and
  // leaves the document alone; otherwise it edits the current object's.
  DataProcessingWindow(editor::CanvasEditor& editor, document::DataProcessingRule* elementRule = nullptr,
                       QWidget* parent = nullptr);

  // Disables every option box and enables those of the mode, whose radio
  // is selected.
  void showDataProcessingOptions(int mode);
  // The rule as the controls give it.
  document::DataProcessingRule readRule() const;

 private:
  void build();
  void load(const document::DataProcessingRule& rule);
  void confirm();

  editor::CanvasEditor& editor_;
  document::DataProcessingRule* elementRule_;
  QRadioButton* radios_[17] = {};
  QLineEdit* decimals_ = nullptr;
  QCheckBox* thousands_ = nullptr;
  QCheckBox* roundHalfUp_ = nullptr;
  QLineEdit* left_ = nullptr;
  QLineEdit* right_ = nullptr;
  QLineEdit* middleStart_ = nullptr;
  QLineEdit* middleLength_ = nullptr;
  QComboBox* dateStyle_ = nullptr;
  QComboBox* timeStyle_ = nullptr;
  QLineEdit* find_ = nullptr;
  QLineEdit* replace_ = nullptr;
};

// Opens the window modally for the current object.
void openDataProcessingWindow(editor::CanvasEditor& editor);
// Opens it modally on one element's rule of the combined-data window; true,
// with the rule as the window gives it, after OK.
bool editElementProcessingRule(editor::CanvasEditor& editor, document::DataProcessingRule& rule);

}  // namespace qb::app
