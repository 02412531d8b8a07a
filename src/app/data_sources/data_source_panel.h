#pragma once
// The 数据库 page of the main window: the data-source tree with its 连接向导,
// 编辑 and 删除 buttons, the kind radios and 数据源设置按钮2 of a data-source
// object's property page, and 刷新所有连接 of the 工具 menu.
#include <QObject>
#include <functional>

#include "editor/properties/panel_events.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qb::document {
struct LabelDocument;
struct LayerEntry;
}  // namespace qb::document

namespace qb::app {

class CanvasHost;
class Designer;
class FrameWindow;

// How the panel opens the windows it edits sources in; each returns when
// the window has closed.
struct SourceWindowOpeners {
  std::function<void(int kind)> kindWindow;  // the data-source window of a kind
  std::function<void(QWidget* owner)> wizard;
};

// The frame's openers: the command "openDataSourceWindow" and the wizard
// over the main window `frame`.
SourceWindowOpeners frameSourceWindowOpeners(FrameWindow& frame);

class DataSourcePanel : public QObject {
 public:
  DataSourcePanel(CanvasHost& window, SourceWindowOpeners openers);

  void selectSourceFromTree();
  void editSourceFromTreeDoubleClick(QTreeWidgetItem* item);
  void editSelectedSource();
  void deleteSelectedSource();
  void createSourceWithWizard();
  void openCheckedKindWindow();

  // The property page's events this panel answers (数据源设置按钮2).
  bool routeEvent(const editor::PanelEvent& event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool treeHoldsSources() const;
  // A source (or one of its nodes) is chosen in the tree.
  bool sourceSelected() const;
  void showButtonStates();
  void rewriteCountNodes(QTreeWidgetItem* sourceNode, int sourceIndex);
  void openWindow(const std::function<void()>& open);
  // The label the window shows, and its object at a place of the object
  // list (from 1); nullptr outside the list.
  document::LabelDocument& doc() const;
  const document::LayerEntry* entryAt(int index) const;

  CanvasHost& window_;
  SourceWindowOpeners openers_;
  QTreeWidget* tree_ = nullptr;
  QPushButton* buttons_[3] = {};
  bool busy_ = false;
};

// Connects the page of `window` (the panel lives as long as its tree) and
// gives the route for the property panel's events.
editor::PanelRoute connectDataSourcePanel(CanvasHost& window);

// 刷新所有连接: every binding of the designer's label repaired, the canvas
// redrawn, "刷新完毕！".
void refreshAllConnections(Designer& designer);

}  // namespace qb::app
