#pragma once
// The print-to-images window ("打印标签图片设置"): folder, name prefix,
// image type, resolution and zero-padded numbering, and the buttons that
// start and cancel the job. Its logic is ImagesController's.

#include <QDialog>

#include "print/images/images_controller.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QCheckBox;

namespace qb::render {
class DesignContext;
}
namespace qb::print {
class PrintRun;
}

namespace qb::app {

using print::ImagesController;
using print::ImagesRunSource;
using print::ImagesWindowFields;
using print::ImagesWindowHost;

class ImagesWindow : public QDialog, private ImagesWindowHost {
 public:
  ImagesWindow(ImagesRunSource& source, QWidget* parent = nullptr);

  ImagesController& controller() { return controller_; }
  void reject() override;

 private:
  void buildControls();
  void resolutionChosen(int index);
  void depthChosen(int index);
  void folderClicked();
  ImagesWindowFields fields() const;

  std::string translate(const std::string& gbkText) override;
  void showStatus(const std::string& gbkText) override;
  void showCount(const std::string& text) override;
  void message(const std::string& gbkText, platform::MessageIcon icon) override;
  void processEvents() override;
  void closeWindow() override;

  ImagesController controller_;
  QLineEdit* folder_ = nullptr;
  QLineEdit* prefix_ = nullptr;
  QCheckBox* zeroPad_ = nullptr;
  QComboBox* depth_ = nullptr;
  QLabel* extension_ = nullptr;
  QComboBox* resolution_ = nullptr;
  QLineEdit* dpiX_ = nullptr;
  QLineEdit* dpiY_ = nullptr;
  QLabel* count_ = nullptr;
  QLabel* status_ = nullptr;
};

// The 打印到图片 command: the window over the open label, modal.
void openPrintToImageWindow(render::DesignContext& design, print::PrintRun& run, QWidget* parent);

}  // namespace qb::app
