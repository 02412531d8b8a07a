#pragma once
// The combined-data window 组合数据设置: the user composes the combined-data
// list of the current text, barcode or two-dimensional code on a copy, and
// OK stores it with the object's content mode in one undo step.
#include <QDialog>
#include <functional>

#include "document/combined_element.h"
#include "document/data_processing_rule.h"
#include "platform/ui/control_names.h"

class QTreeWidget;

namespace qb::editor {

class CanvasEditor;

class CombinedDataWindow : public QDialog {
 public:
  explicit CombinedDataWindow(CanvasEditor& editor, QWidget* parent = nullptr);

  const document::CombinedElementList& editedElements() const { return edited_; }
  // The special-data-processing window over a rule handed to it; true when
  // it was confirmed. Without it the window's processing button does nothing.
  static std::function<bool(document::DataProcessingRule&)>& processingEditor();
  // What 帮助 opens (the help page of combined data).
  void setHelp(std::function<void()> help) { help_ = std::move(help); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // One page of an element kind's controls as it is built.
  class PageGrid;
  void build();
  // The page of an element kind, from the kind's builder (combined_data_pages.cpp).
  QWidget* buildPage(int kind);
  void buildObjectValuePage(PageGrid& grid);
  void buildFixedTextPage(PageGrid& grid);
  void buildSerialPage(PageGrid& grid);
  void buildSourceFieldPage(PageGrid& grid);
  QWidget* buildConversionFrame(QWidget* page);
  void buildDatePage(PageGrid& grid);
  void buildTimePage(PageGrid& grid);
  void buildMomentPage(PageGrid& grid, bool date);
  void buildCheckDigitPage(PageGrid& grid);
  void buildControlSymbolPage(PageGrid& grid);
  void fillSources();
  void fillObjectCombo();
  void fillTree();
  // The current row's element on its page (combined_data_pages.cpp).
  void showElement();
  void showSerial(const document::CombinedSerial& serial);
  void showSourceField(const document::CombinedSourceField& field);
  // The data-source page with no special processing chosen, and none kept
  // for the next element (combined_data_pages.cpp).
  void clearProcessingRule();
  void kindChosen(int kind);
  int checkedKind() const;
  bool validateInput();
  document::CombinedElement buildElement() const;
  void selectRow(int row, bool quietly);
  void add();
  void edit();
  void runListCommand(int button);
  void confirm();
  void conversionChosen();
  void checkMethodChosen();

  template <typename T>
  T* find(platform::ControlName name) const;

  CanvasEditor& editor_;
  document::CombinedElementList edited_;
  bool treeFilling_ = false;
  QTreeWidget* tree_ = nullptr;
  std::function<void()> help_;
};

// The window over the current object, modal; nothing without one.
void openCombinedDataWindow(CanvasEditor& editor, QWidget* parent, std::function<void()> help = {});

// OK of the window: the list into the current object's own record, combined
// mode when it holds elements (else fixed content with the fixed radio
// checked), the redraw and one undo snapshot.
void storeCombinedList(CanvasEditor& editor, const document::CombinedElementList& list);

}  // namespace qb::editor
