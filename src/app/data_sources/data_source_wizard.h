#pragma once
// The data-source wizard ("数据源创建向导"): on its kind page the user picks
// the kind of a new source and the wizard opens that kind's data-source
// window over a new data-source object; on its binding page the user ties
// label objects to the fields the source delivers, and 完成 binds them,
// places the source beside the label and takes one undo step. Opened on an
// existing source (the panel's edit mode) it starts on the binding page.
#include <QDialog>
#include <QString>
#include <functional>
#include <string>

#include "document/label_document.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qb::app {

class FrameWindow;

struct WizardHooks {
  // Opens the window of a kind (1 to 11) over the object at currentObject
  // and returns when it has closed.
  std::function<void(int kind, QWidget* owner)> openKindWindow;
  // The object combo 图层组合框, which shows the new source's name while it
  // exists; may be null.
  QComboBox* objectCombo = nullptr;
  std::function<std::string(const std::string&)> translate;  // GBK in the UI language
  std::function<void()> listsChanged;                        // pickers, tree and canvas
  std::function<void()> takeSnapshot;
  std::function<void()> showSelection;  // the property panel of the current object
};

// The frame's hooks: the kind windows through the command
// "openDataSourceWindow", the combos, tree and canvas of the main window
// `frame` (none of them without one).
WizardHooks frameWizardHooks(FrameWindow* frame);

class DataSourceWizard : public QDialog {
 public:
  DataSourceWizard(document::LabelDocument& document, WizardHooks hooks, QWidget* parent = nullptr);
  ~DataSourceWizard() override;

  // The page state kept as the tag of 下一步: "" the kind page, "1" the binding page.
  QString pageTag() const { return tag_; }
  // Whether the wizard has a new data-source object in the document now.
  bool holdsNewSource() const { return appended_; }

  void done(int result) override;
  // Cancel, Esc and the close box: a source the wizard added is withdrawn.
  void reject() override;

 private:
  void buildControls();
  QWidget* buildKindPage();
  QWidget* buildBindingPage();
  void open();
  void nextClicked();
  void previousClicked();
  void advanceToBindingPage();
  void showKindPage();
  void showBindingPage(bool previousEnabled);
  void checkKindOfSource();
  int checkedKind() const;
  void appendNewSource();
  void withdrawWizardSource();
  void fillBindingPage();
  void objectSelected();
  void fieldTickChanged(QListWidgetItem* item);
  void finish();
  bool editMode() const;
  bool sourceHasFields() const;

  document::LabelDocument& document_;
  WizardHooks hooks_;
  QString tag_;
  bool appended_ = false;
  std::string appendedName_;
  int savedCurrentObject_ = 0;
  int savedLayerSelection_ = -1;
  // Raised while code fills or selects list items: those are not the user's events.
  bool filling_ = false;
  bool busy_ = false;

  QTabWidget* pages_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QRadioButton* kinds_[11] = {};
  QListWidget* fields_ = nullptr;
  QListWidget* objects_ = nullptr;
  QLineEdit* preview_ = nullptr;
};

// The wizard's caption, which is also its objectName.

}  // namespace qb::app
