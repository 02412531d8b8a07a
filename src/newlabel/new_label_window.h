#pragma once
// The new-label window 新建标签: a template page ("从模板打开") and a page
// of the new label's paper, size, layout and driver ("新建标签") with a live
// page preview. Every field change recomputes the layout into the open
// document's settings and page; 取消 and the close box put back what the
// window found. Its controls are built in new_label_window_pages.cpp.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "newlabel/new_label_fields.h"
#include "newlabel/new_label_host.h"
#include "newlabel/template_folders.h"
#include "print/run/print_run.h"
#include "render/canvas/canvas_surface.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace qb::newlabel {

class PreviewCanvas;

class NewLabelWindow : public QDialog {
  Q_OBJECT

 public:
  NewLabelWindow(document::LabelDocument& document, NewLabelHost& host, print::PrintRun& run,
                 QWidget* parent = nullptr);

  // What the controls hold, and the controls showing `fields`.
  NewLabelFields fields() const;
  void showFields(const NewLabelFields& fields);

  // The label file 打开 chose; the window closed for it.
  const std::optional<std::string>& labelToOpen() const { return labelToOpen_; }
  // How often the layout was recomputed (tests count the steps).
  int recomputations() const { return recomputations_; }
  // The composed page of the last usable layout (后台画板).
  QImage previewPicture() const { return pagePicture_.image(); }

  void reject() override;  // 取消, Esc and the close box

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void buildTemplatePage(QWidget* page);
  void buildDriverPage(QWidget* page);
  void buildPaperPage(QWidget* page);
  void buildLabelPage(QWidget* page);
  void buildInfoPage(QWidget* page);
  void connectHandlers();
  void connectLengthBox(QLineEdit* box);
  void connectCountBox(QLineEdit* box);
  void fillTemplateTree();
  void fillTemplateList(const std::string& folder);
  void applyAvailability(const NewLabelFields& fields);

  void recompute();
  // Changes the fields, shows them without events and recomputes.
  template <typename Change>
  void change(Change&& apply, bool thenRecompute = true);
  void stepLength(QLineEdit* box, bool up);
  void stepCount(QLineEdit* box, int step);
  void stepCorner(int step);
  void restoreOpenLabel();
  void confirm();
  void openTemplateFromList();
  // The selected row of 模板列表框 drawn in the page's preview.
  void previewListTemplate();
  void enterTemplateTab(int index);
  void openOtherLabel();
  void showHelp();
  std::optional<std::string> selectedTemplate() const;
  // The file of the selected row, whichever page shows; nothing without one.
  std::optional<std::string> listedTemplate() const;

  document::LabelDocument& document_;
  NewLabelHost& host_;
  print::PrintRun& run_;
  // The open label's settings, page and path as the window found them.
  std::optional<document::LabelSettings> savedSettings_;
  std::optional<document::LabelPage> savedPage_;
  std::optional<std::string> savedPath_;
  std::vector<CategoryItem> categories_;
  std::optional<std::string> labelToOpen_;
  render::CanvasSurface pagePicture_;  // 后台画板
  int recomputations_ = 0;
  bool finished_ = false;

  QTabWidget* outerTabs_ = nullptr;           // 高级选择夹
  QTreeWidget* tree_ = nullptr;               // 树型框1
  QListWidget* list_ = nullptr;               // 模板列表框
  PreviewCanvas* preview_ = nullptr;          // 画板3
  PreviewCanvas* templatePreview_ = nullptr;  // 画板1
  PreviewCanvas* templateRender_ = nullptr;   // 画板2, hidden
  QLabel* templateInfo_ = nullptr;            // 标签信息标签
  QLabel* warning_ = nullptr;                 // 警告标签
  QLabel* leftMarginCaption_ = nullptr;       // 透明标签9
  QLabel* cornerCaption_ = nullptr;           // 标签圆角
  QCheckBox* noWindowAtStart_ = nullptr;
  QRadioButton* ordinaryPrinter_ = nullptr;
  QRadioButton* labelPrinter_ = nullptr;
  QRadioButton* standardDriver_ = nullptr;
  QRadioButton* pixelDriver_ = nullptr;
  QComboBox* resolution_ = nullptr;
  QComboBox* paper_ = nullptr;
  QLineEdit* paperWidth_ = nullptr;
  QLineEdit* paperHeight_ = nullptr;
  QRadioButton* portrait_ = nullptr;
  QRadioButton* landscape_ = nullptr;
  QLineEdit* leftMargin_ = nullptr;
  QLineEdit* topMargin_ = nullptr;
  QCheckBox* mirror_ = nullptr;
  QLineEdit* labelWidth_ = nullptr;
  QLineEdit* labelHeight_ = nullptr;
  QLineEdit* horizontalGap_ = nullptr;
  QLineEdit* verticalGap_ = nullptr;
  QLineEdit* columns_ = nullptr;
  QLineEdit* rows_ = nullptr;
  QCheckBox* autoFit_ = nullptr;
  QRadioButton* rowByRow_ = nullptr;
  QRadioButton* columnByColumn_ = nullptr;
  QRadioButton* shapes_[4] = {};  // rectangle, ellipse, rounded rectangle, diamond
  QLineEdit* corner_ = nullptr;
  QPlainTextEdit* description_ = nullptr;
  QCheckBox* showTip_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLineEdit* passwordAgain_ = nullptr;
};

}  // namespace qb::newlabel
