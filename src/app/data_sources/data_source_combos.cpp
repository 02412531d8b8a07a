/*
 * Brings the source pickers and the source tree into line with the label document. Both are
 * emptied and rebuilt from lists the data layer makes, so earlier selections are not kept.
 * refillDataSourceCombos runs the whole sequence: pickers, then the editor's views unless skipped,
 * then the tree.
 */
#include "app/data_sources/data_source_combos.h"

#include <QApplication>
#include <QStyle>
#include <QTreeWidget>
#include <vector>

#include "app/canvas/canvas_host.h"
#include "app/frame/designer.h"
#include "app/frame/main_window_names.h"
#include "data/sources/source_lists.h"
#include "data/ui/wizard_flags.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"

namespace qb::app {
namespace {

struct PickerPair {
  platform::ControlName source;
  platform::ControlName field;
  bool enable;  // the picture's pair follows its picture-source radios instead
};

constexpr PickerPair kPickers[] = {
    {editor::panel::条码数据源组合框, editor::panel::条码字段组合框, true},
    {editor::panel::二维_条码数据源组合框, editor::panel::二维_条码字段组合框, true},
    {editor::panel::段落_数据源组合框, editor::panel::段落_字段组合框, true},
    {editor::panel::图片_数据源组合框, editor::panel::图片_字段组合框, false},
    {editor::panel::高级文字_数据源组合框, editor::panel::高级文字_字段组合框, true},
};

QIcon nodeIcon(int image) {
  static const QStyle::StandardPixmap pictures[kSourceTreeImages] = {QStyle::SP_DirIcon, QStyle::SP_FileIcon,
                                                                     QStyle::SP_DriveHDIcon};
  // An image number outside the table gives an empty icon instead of reading past its end.
  if (image < 0 || image >= kSourceTreeImages) return {};
  return QApplication::style()->standardIcon(pictures[image]);
}

}  // namespace

void refillSourcePickers(editor::PanelControls& c, const document::LabelDocument& document) {
  const std::vector<data::PickerItem> items = data::sourcePickerItems(document);
  for (const PickerPair& pair : kPickers) {
    // Pairs whose source box is absent from this panel are skipped.
    if (!c.has(pair.source)) continue;
    c.clearItems(pair.source);
    if (pair.enable) c.setEnabled(pair.source, true);
    for (const data::PickerItem& item : items) c.addItem(pair.source, editor::fromGbk(item.text), item.value);
    c.setCurrentIndex(pair.source, 0);
    // The fields belong to the source chosen before, so the list is emptied and not refilled here.
    c.clearItems(pair.field);
    if (pair.enable) c.setEnabled(pair.field, true);
  }
}

void refreshDataSourceTree(QTreeWidget& tree, const document::LabelDocument& document) {
  // While the wizard's edit mode is 1 the tree is left untouched, selection included.
  if (data::sourceWizardFlags().editMode == 1) return;
  const data::SourceTree nodes = data::buildSourceTree(document);
  tree.setUpdatesEnabled(false);
  // Blocks the tree's own signals until the function returns, so neither clearing it nor setting
  // the current item runs the slots for a user's choice.
  const QSignalBlocker quiet(tree);
  tree.clear();
  std::vector<QTreeWidgetItem*> made;
  for (const data::TreeNode& node : nodes.nodes) {
    // A parent must come before its children in the list, since it is looked up among the items
    // already made. Parents -1, 0, 0 give one top item with two children.
    auto* item =
        node.parent < 0 ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(made[std::size_t(node.parent)]);
    item->setText(0, editor::fromGbk(node.text));
    item->setIcon(0, nodeIcon(node.image));
    item->setData(0, Qt::UserRole, node.value);
    made.push_back(item);
  }
  // A negative value means no current node; otherwise it indexes the same list as made.
  if (nodes.currentItem >= 0) {
    QTreeWidgetItem* current = made[std::size_t(nodes.currentItem)];
    tree.setCurrentItem(current);
    current->setExpanded(true);
    tree.scrollToItem(current);
  }
  if (!made.empty()) made.front()->setExpanded(true);
  tree.setUpdatesEnabled(true);
  // The tree takes the keys after a rebuild, but only where the user sees
  // it: a hidden tree would swallow the canvas's arrow keys.
  if (tree.isVisible()) tree.setFocus();
}

void refreshDataSourceTree(CanvasHost& window) {
  if (auto* tree = window.control<QTreeWidget>(main_window::数据源树型框))
    refreshDataSourceTree(*tree, window.designer().document());
}

void refillDataSourceCombos(CanvasHost& window, bool skipRedraw) {
  editor::CanvasEditor& editor = window.designer().editor();
  if (editor.attached()) refillSourcePickers(editor.controls(), editor.document());
  if (!skipRedraw) editor.documentViews().documentChanged();
  refreshDataSourceTree(window);
}

// Does nothing when there is no current canvas host.
void refillDataSourceCombos(bool skipRedraw) {
  if (CanvasHost* window = currentCanvasHost()) refillDataSourceCombos(*window, skipRedraw);
}

}  // namespace qb::app
