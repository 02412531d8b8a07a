#pragma once
// The picture file-name tool window 图片文件名整理工具: a folder chosen with
// 浏览..., its pictures listed by 整理 (format, output form and order chosen
// by three groups of radio buttons) with a running number and the count, and
// 导出 to a text file or a workbook that may become a data source of the
// label; accepting that closes the window with the new source current.

#include <QDialog>

#include "export/picture_name_tool.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace qb::exporting {

class PictureNameToolWindow : public QDialog {
 public:
  explicit PictureNameToolWindow(PictureNameTool::SourceAdder addSource, QWidget* parent = nullptr);

  // True once the exported list became a data source.
  bool sourceAdded() const { return sourceAdded_; }
  bool busy() const { return busy_; }
  // The close box and Esc: refused while a scan or an export runs.
  void reject() override;

 private:
  void buildControls();
  QWidget* buildFilterGroup();
  QWidget* buildFormGroup();
  QWidget* buildOrderGroup();
  void browseClicked();
  void listClicked();
  void exportClicked();
  void showList();
  ListChoice choice() const;

  PictureNameTool tool_;
  QLineEdit* folder_ = nullptr;
  QRadioButton* filters_[5] = {};
  QRadioButton* forms_[3] = {};
  QRadioButton* orders_[3] = {};
  QLabel* count_ = nullptr;
  QTableWidget* grid_ = nullptr;
  bool busy_ = false;
  bool sourceAdded_ = false;
};

// Runs the window modally over `parent`; true when a data source was added.
bool runPictureNameTool(QWidget* parent, PictureNameTool::SourceAdder addSource);

}  // namespace qb::exporting
