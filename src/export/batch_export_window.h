#pragma once
// The batch export window 批量导出条码图片: the destination folder (typed or
// chosen), the start name or naming by the code's data, the picture type;
// 确认 runs the batch (batch_export_confirm.h). While a batch runs the window
// shows how far it is and lets the designer repaint; 取消, Esc and the
// close box stop it, and the window stays open afterwards for another run.

#include <QDialog>
#include <functional>

#include "document/label_document.h"
#include "export/batch_export_run.h"
#include "print/run/print_run.h"
#include "render/design_context.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb::exporting {

class BatchExportWindow : public QDialog, private BatchExportProgress {
 public:
  BatchExportWindow(print::PrintRun& run, render::DesignContext& design, QWidget* parent = nullptr);

  // The help page, opened by the program's help.
  void setHelp(std::function<void()> help) { help_ = std::move(help); }
  bool running() const { return running_; }
  // Esc and the close box: a running batch is stopped, the window closes
  // only when none runs.
  void reject() override;

 private:
  void buildControls();
  void typeChosen(int index);
  void nameByDataClicked();
  void folderClicked();
  void confirmClicked();

  bool stopRequested() override;
  void recordPassed(std::int64_t record, std::int64_t records) override;

  print::PrintRun& run_;
  render::DesignContext& design_;
  std::function<void()> help_;
  QLineEdit* folder_ = nullptr;
  QLineEdit* name_ = nullptr;
  QCheckBox* nameByData_ = nullptr;
  QComboBox* type_ = nullptr;
  QLabel* extension_ = nullptr;
  QLabel* progress_ = nullptr;
  QPushButton* confirm_ = nullptr;
  bool running_ = false;
  bool stopAsked_ = false;
  qint64 lastShown_ = 0;
};

// 批量导出条码图片: refuses what cannot be exported (export_checks.h), else
// opens the window over `parent`, modal, and returns when it is closed.
void openBatchExportWindow(print::PrintRun& run, render::DesignContext& design, QWidget* parent,
                           std::function<void()> help);

}  // namespace qb::exporting
