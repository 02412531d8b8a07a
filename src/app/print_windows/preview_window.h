#pragma once
// The print preview window ("打印预览 - 共1页/ 第1页"): one page of the
// prepared run at a time, drawn by the preview pages on a hidden canvas and
// shown at the chosen zoom; page buttons, a page to go to, the print
// settings, printing the chosen pages, closing.

#include <QDialog>
#include <functional>

#include "document/label_document.h"
#include "print/run/print_run.h"
#include "render/canvas/canvas_surface.h"
#include "render/design_context.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QStatusBar;

namespace qb::app {

// The page the open preview shows; 0 while no preview is open, so that the
// page-range window's 当前页 never takes a page of an earlier preview.
int shownPreviewPage();

struct PreviewHooks {
  // Prepares the run again (the run reset, the header file, the data
  // sources, the cut lines) after a print used it up.
  std::function<void()> prepareRun;
  std::function<void()> resetRun;
  // The print settings window over the preview; true when 确定 stored them.
  std::function<bool(QWidget* owner)> openSettings;
  // The page-range window over the preview, which prints the pages chosen.
  std::function<void(QWidget* owner)> printPages;
  std::string printerName;  // GBK, for the status bar
};

class PreviewWindow : public QDialog {
 public:
  PreviewWindow(render::DesignContext& design, print::PrintRun& run, PreviewHooks hooks,
                QWidget* parent = nullptr);
  ~PreviewWindow() override;

  int page() const { return page_; }
  int pageCount() const { return pageCount_; }
  // The page as drawn on the hidden canvas, at the screen's scale.
  QImage pagePicture() const { return canvas_.image(); }
  // What the view shows now.
  QImage viewPicture() const;

  // Draws `page` and shows it; the buttons and caption follow.
  void showPage(int page);
  // Copies the page into the view at the zoom combo's choice.
  void showPreviewZoom();
  void updatePreviewStatusBar();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildControls();
  void layoutPreviewWindow();
  void setCaption();
  void goToPage();
  void openSettings();
  void print();
  void restartFromFirstPage();

  render::DesignContext& design_;
  print::PrintRun& run_;
  document::LabelDocument& document_;
  PreviewHooks hooks_;
  render::CanvasSurface canvas_;  // 预览画板组件
  int page_ = 0;
  int pageCount_ = 0;
  bool runStale_ = false;
  int viewLeft_ = 0;
  int viewTop_ = 0;
  QLabel* background_ = nullptr;  // 背景标签
  QWidget* frame_ = nullptr;      // 图片框2
  QLabel* view_ = nullptr;        // 图片框1
  QScrollBar* vertical_ = nullptr;
  QScrollBar* horizontal_ = nullptr;
  QComboBox* zoom_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* close_ = nullptr;
  QLabel* busy_ = nullptr;  // 标签1
  QStatusBar* status_ = nullptr;
  QLabel* statusParts_[5] = {};
};

}  // namespace qb::app
