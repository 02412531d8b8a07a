#pragma once
// The label-properties window 标签属性: the open label's design header
// (name, description, author and contact texts, label password, tip on
// opening) shown for editing, with the creation and modification times.
// Only 确认 writes, and records one undo step; every other way out leaves
// the header as it was.
#include <QDialog>
#include <functional>
#include <string_view>

#include "document/design_header.h"
#include "platform/ui/control_names.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qb::newlabel {

struct LabelPropertiesHooks {
  std::function<void()> takeSnapshot;                // the undo step of 确认
  std::function<void(std::string_view topic)> help;  // 帮助
};

class LabelPropertiesWindow : public QDialog {
  Q_OBJECT

 public:
  LabelPropertiesWindow(document::DesignHeader& header, LabelPropertiesHooks hooks,
                        QWidget* parent = nullptr);

  void confirm();  // 确认

 private:
  void buildControls();
  QLineEdit* addBox(QWidget* page, int row, const char* caption, platform::ControlName name);
  void fillFromHeader();

  document::DesignHeader& header_;
  LabelPropertiesHooks hooks_;
  QLineEdit* texts_[9] = {};  // 作品名称编辑框 … 主页编辑框, in member order
  QPlainTextEdit* description_ = nullptr;
  QCheckBox* showTip_ = nullptr;
  QLabel* created_ = nullptr;
  QLabel* modified_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLineEdit* passwordAgain_ = nullptr;
};

}  // namespace qb::newlabel
