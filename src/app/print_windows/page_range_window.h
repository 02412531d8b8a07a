#pragma once
// The page-range window ("打印页码设置"): every page, the page the preview
// shows, or a typed page list, and 确定, which prints them. Its logic is
// PageRangeController's.

#include <QDialog>

#include "print/windows/page_range_window_logic.h"

class QLineEdit;
class QRadioButton;

namespace qb::app {

class PageRangeWindow : public QDialog, private print::PageRangeHost {
 public:
  PageRangeWindow(print::PageRangeRun& run, QWidget* parent = nullptr);

 private:
  void buildControls();
  void choiceClicked(print::PageChoice choice);
  print::PageChoice choice() const;

  void hideWindow() override;
  void message(const std::string& gbkText, platform::MessageIcon icon) override;
  void closeWindow() override;

  print::PageRangeController controller_;
  QRadioButton* all_ = nullptr;
  QRadioButton* current_ = nullptr;
  QRadioButton* typed_ = nullptr;
  QLineEdit* pages_ = nullptr;
};

}  // namespace qb::app
