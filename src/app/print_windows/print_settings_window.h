#pragma once
// The print settings window ("打印设置"): the editor of a label's print
// settings, with a thumbnail of the first page and a status line that say
// what the settings give. It edits a copy: 确定 stores the copy in the label
// (modified, one undo step) when something changed; 取消 and the close box
// leave the label as it was. The page counts are the designer's print
// run's, which takes the copy's layout.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string_view>

#include "document/label_document.h"
#include "platform/ui/control_names.h"
#include "print/run/print_run.h"
#include "render/canvas/canvas_surface.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace qb::app {

struct PrintSettingsHooks {
  // The design canvas's paper (mm), set when the settings are stored.
  std::function<void(float width, float height)> setPaperSize;
  std::function<void()> takeSnapshot;
  std::function<void()> redrawCanvas;
  std::function<void(std::string_view topic)> help;
  // The page-number and header windows, opened over this one on the copy.
  std::function<void(QWidget* owner, document::LabelSettings& settings)> openPageNumbers;
  std::function<void(QWidget* owner, document::LabelSettings& settings)> openHeader;
  // Opened from the preview window: no 预览 and 打印 buttons, and 确定
  // checks that the stored settings give pages to show.
  bool fromPreview = false;
};

class PrintSettingsWindow : public QDialog {
 public:
  // How the window was left.
  enum class Outcome { Cancelled, Stored, Preview, Print };

  PrintSettingsWindow(document::LabelDocument& document, print::PrintRun& run, PrintSettingsHooks hooks,
                      QWidget* parent = nullptr);

  // False when the window could not be filled (it must not be shown).
  bool filled() const { return filled_; }
  Outcome outcome() const { return outcome_; }
  // The settings as the window holds them now.
  const document::LabelSettings& editedSettings() const { return edit_; }
  std::int64_t windowQuantity() const { return windowQuantity_; }
  // The thumbnail as drawn by the last refresh.
  QImage thumbnail() const { return thumbnail_.image(); }

  // Copies the controls into the edited settings, hands the layout to the
  // print run and shows what it gives; nothing while control events are
  // suppressed.
  void refreshPrintLayout();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Building (print_settings_pages.cpp).
  void buildControls();
  QWidget* buildDriverPage();
  QWidget* buildPaperPage();
  QWidget* buildPositionPage();
  QWidget* buildAdvancedPage();
  QWidget* buildCopiesPage();
  void buildButtons(class QBoxLayout* layout);
  QLineEdit* addBox(QWidget* parent, platform::ControlName name, const char* text);
  QWidget* withSpinner(QLineEdit* box);
  void connectEvents();

  // Filling and the mode rules (print_settings_window.cpp).
  bool fillPrintSettingsWindow();
  void fillDataSources();
  void applyCutLineRule(int style);
  void showMarginCaption();
  // The default printer's name and resolution on the driver page.
  void showPrinter();
  void sheetPrinterClicked();
  void labelPrinterClicked();
  void autoFitClicked();
  void paperSelected(int item);
  void landscapeClicked();
  void pageNumbersClicked();
  void headerClicked();
  void copiesModeClicked();
  void fieldModeClicked();
  void sourceSelected();
  void fieldSelected();
  void internalSerialClicked();
  bool refusesLandscapeHeader();
  // Whether the edited settings give pages; else the error box says why.
  bool givesPages(const char* tooSmallText);
  void confirm();
  void runPrintPath(Outcome mode);
  void storeIntoDocument();
  std::int32_t boundRecordCount() const;

  // The number boxes (print_settings_boxes.cpp).
  void spinnerPressed(QLineEdit* box, int direction);
  void boxTextChanged(QLineEdit* box);
  void boxLostFocus(QLineEdit* box);

  // The refresh's steps (print_settings_layout.cpp).
  void updatePaperFieldsForPrinterKind();
  void applySettingsFromWindow();
  void drawLayoutThumbnail();
  void showFitCounts();
  int countPages(document::LabelSettings& settings);

  QLineEdit* box(platform::ControlName name) const;
  QRadioButton* radio(platform::ControlName name) const;
  QCheckBox* check(platform::ControlName name) const;
  QComboBox* combo(platform::ControlName name) const;
  bool chosen(platform::ControlName radioName) const;

  document::LabelDocument& document_;
  print::PrintRun& run_;
  PrintSettingsHooks hooks_;
  document::LabelSettings edit_;
  std::int64_t windowQuantity_ = 0;
  render::CanvasSurface thumbnail_;
  QLabel* canvas_ = nullptr;  // 画板1
  QLabel* status_ = nullptr;  // 提示标签
  // The printer labels go to and the resolution it prints at.
  QLabel* printerCaption_ = nullptr;
  QLabel* marginCaption_ = nullptr;
  class ColourPicker* cutColour_ = nullptr;
  int startLimit_ = 0;  // the start box's spinner bound; 0 none yet
  bool filled_ = false;
  Outcome outcome_ = Outcome::Cancelled;
};

}  // namespace qb::app
