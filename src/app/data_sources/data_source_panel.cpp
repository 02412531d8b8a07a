#include "app/data_sources/data_source_panel.h"

#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTreeWidget>

#include "app/canvas/canvas_gestures.h"
#include "app/canvas/canvas_host.h"
#include "app/canvas/design_canvas.h"
#include "app/data_sources/data_source_combos.h"
#include "app/data_sources/data_source_wizard.h"
#include "app/data_sources/held_buttons.h"
#include "app/editing/object_commands.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/language/translation.h"
#include "data/sources/source_lists.h"
#include "data/ui/wizard_flags.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/selection/click_selection.h"
#include "editor/selection/selection_commands.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The kind radios of a data-source object's page, kind 1 to 11 in order.
constexpr platform::ControlName kKindRadios[] = {
    editor::panel::数据源1_文本单选框,      editor::panel::数据源2_Excel表格选框,
    editor::panel::数据源3_Access单选框,    editor::panel::数据源4_MySQL单选框,
    editor::panel::数据源5_SQLServer单选框, editor::panel::数据源6_edb单选框,
    editor::panel::数据源7_dbf单选框,       editor::panel::数据源8_oracle单选框,
    editor::panel::数据源9_Sqlite单选框,    editor::panel::数据源10_DB2单选框,
    editor::panel::数据源11_自定义单选框};

constexpr const char* kConnectionNotes =
    "    "
    "数据源是连接数据库的桥梁，可以创建多个数据源连接，将条码、图片、文字与数据源的字段连接，进行批量打印。\n"
    "    数据源的图标只在设计时可见，并不打印到标签上。\n"
    "    数据源允许连接“文本型”、“数值型”、“日期时间型”字段，图片以文件路径连接。";

constexpr platform::ControlName kPanelButtons[] = {main_window::新建数据源按钮, main_window::编辑数据源按钮,
                                                   main_window::删除数据源按钮};

constexpr platform::ControlName kContentWizardButtons[] = {
    editor::panel::数据源向导按钮_文字, editor::panel::数据源向导按钮_条码,
    editor::panel::数据源向导按钮_二维, editor::panel::数据源向导按钮_段落};

int valueOf(const QTreeWidgetItem* item) { return item ? item->data(0, Qt::UserRole).toInt() : 0; }

// The wizard and the kind windows edit one existing source with the tree frozen.
class EditModeScope {
 public:
  EditModeScope() { data::sourceWizardFlags().editMode = 1; }
  ~EditModeScope() { data::sourceWizardFlags().editMode = 0; }
  EditModeScope(const EditModeScope&) = delete;
  EditModeScope& operator=(const EditModeScope&) = delete;
};

}  // namespace

SourceWindowOpeners frameSourceWindowOpeners(FrameWindow& frame) {
  SourceWindowOpeners openers;
  openers.kindWindow = [](int kind) { commands().run(Command::openDataSourceWindow, kind); };
  openers.wizard = [&frame](QWidget* owner) {
    DataSourceWizard wizard(frame.designer().document(), frameWizardHooks(&frame), owner);
    wizard.exec();
  };
  return openers;
}

DataSourcePanel::DataSourcePanel(CanvasHost& window, SourceWindowOpeners openers)
    : QObject(window.control(main_window::数据源树型框)), window_(window), openers_(std::move(openers)) {
  tree_ = window.control<QTreeWidget>(main_window::数据源树型框);
  // A double click opens a window; it does not fold or unfold the node.
  tree_->setExpandsOnDoubleClick(false);
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this] {
    showButtonStates();
    selectSourceFromTree();
  });
  connect(tree_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { editSourceFromTreeDoubleClick(item); });
  const std::function<void()> handlers[] = {[this] { createSourceWithWizard(); },
                                            [this] { editSelectedSource(); },
                                            [this] { deleteSelectedSource(); }};
  for (int i = 0; i < 3; ++i) {
    buttons_[i] = window.control<QPushButton>(kPanelButtons[i]);
    if (buttons_[i]) connect(buttons_[i], &QPushButton::clicked, this, handlers[i]);
  }
  showButtonStates();
  for (platform::ControlName radio : kKindRadios)
    if (QWidget* w = window.control(radio)) w->installEventFilter(this);
  if (auto* notes = window.control<QTextEdit>(editor::panel::数据源连接说明)) {
    notes->setReadOnly(true);
    notes->setPlainText(translateText(u(kConnectionNotes)));
  }
}

document::LabelDocument& DataSourcePanel::doc() const { return window_.designer().document(); }

const document::LayerEntry* DataSourcePanel::entryAt(int index) const {
  if (index < 1 || index > int(doc().objectList.size())) return nullptr;
  return &doc().objectList[std::size_t(index - 1)];
}

bool DataSourcePanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && qobject_cast<QRadioButton*>(watched))
    openCheckedKindWindow();
  return QObject::eventFilter(watched, event);
}

bool DataSourcePanel::routeEvent(const editor::PanelEvent& event) {
  if (event.kind != editor::PanelEventKind::Clicked) return false;
  if (event.control == editor::panel::数据源设置按钮2) {
    openCheckedKindWindow();
    return true;
  }
  // 数据库连接向导 of the content pages: the wizard that makes a source and
  // binds objects to its fields, as 连接向导 of this panel opens it.
  for (platform::ControlName button : kContentWizardButtons)
    if (event.control == button) {
      createSourceWithWizard();
      return true;
    }
  return false;
}

bool DataSourcePanel::treeHoldsSources() const {
  return tree_->currentItem() && tree_->topLevelItemCount() > 0 && tree_->topLevelItem(0)->childCount() > 0;
}

void DataSourcePanel::openWindow(const std::function<void()>& open) {
  // The window runs its own event loop; the panel's buttons wait for it.
  busy_ = true;
  {
    HeldButtons held{buttons_[0], buttons_[1], buttons_[2]};
    open();
  }
  busy_ = false;
  showButtonStates();
}

bool DataSourcePanel::sourceSelected() const {
  if (!treeHoldsSources() || !tree_->currentItem()->parent()) return false;
  return entryAt(valueOf(tree_->currentItem())) != nullptr;
}

void DataSourcePanel::showButtonStates() {
  // 编辑 and 删除 act on the source chosen in the tree: without one they are grey.
  if (busy_) return;
  for (int i = 1; i < 3; ++i)
    if (buttons_[i]) buttons_[i]->setEnabled(sourceSelected());
}

void DataSourcePanel::selectSourceFromTree() {
  if (busy_ || !treeHoldsSources()) return;
  const int v = valueOf(tree_->currentItem());
  if (v <= 0 || v == doc().currentObject || !entryAt(v)) return;
  CanvasGestures& gestures = window_.designCanvas().gestures();
  editor::SelectionContext context = gestures.context();
  editor::clearSelection(context);
  doc().currentObject = v;
  if (window_.canvasEnabled()) gestures.drawSelectionMarks(v);
  gestures.showSelectionInPanel();
  editor::syncObjectComboToSelection(context);
}

void DataSourcePanel::editSourceFromTreeDoubleClick(QTreeWidgetItem* item) {
  const document::LayerEntry* current = entryAt(doc().currentObject);
  if (current && current->locked == 1 && !current->lockPassword.empty()) {
    // Refused: the node folds or unfolds as a double click does elsewhere.
    if (item) item->setExpanded(!item->isExpanded());
    return;
  }
  editSelectedSource();
}

void DataSourcePanel::rewriteCountNodes(QTreeWidgetItem* sourceNode, int sourceIndex) {
  const document::LayerEntry* source = entryAt(sourceIndex);
  if (!sourceNode || !source || sourceNode->childCount() < 3) return;
  const document::DataSourceDef& def = source->object.dataSource();
  sourceNode->child(1)->setText(0, translateText(u("记录数: ")) + QString::number(def.recordCount));
  sourceNode->child(2)->setText(
      0, translateText(u("字段数: ")) + QString::number(qsizetype(def.fieldNames.size())));
}

void DataSourcePanel::editSelectedSource() {
  if (busy_ || !treeHoldsSources() || !window_.canvasEnabled()) return;
  QTreeWidgetItem* item = tree_->currentItem();
  QTreeWidgetItem* parent = item->parent();
  if (!parent) return;  // the root "全部数据源"
  const int v = valueOf(item);
  if (!entryAt(v)) return;
  const int saved = doc().currentObject;
  QTreeWidgetItem* sourceNode = parent->parent() ? parent : item;
  {
    EditModeScope editing;
    doc().currentObject = v;
    const document::DataSourceDef& def = entryAt(v)->object.dataSource();
    const bool detailNode = sourceNode != item;
    // A source never completed is taken through the wizard, and stays current.
    const bool unfinished = detailNode && def.fieldNames.empty();
    if (!detailNode || unfinished) {
      openWindow([this] { openers_.wizard(&window_.widget()); });
    } else {
      const int kind = def.kind >= 2 && def.kind <= 11 ? def.kind : 1;
      openWindow([this, kind] { openers_.kindWindow(kind); });
    }
    // The tree stayed frozen: its nodes are still the ones found above.
    if (doc().currentObject > 0) rewriteCountNodes(sourceNode, v);
    if (unfinished) return;
  }
  doc().currentObject = saved;
  if (saved > 0) {
    CanvasGestures& gestures = window_.designCanvas().gestures();
    gestures.showSelectionInPanel();
    editor::SelectionContext context = gestures.context();
    editor::syncObjectComboToSelection(context);
  }
}

void DataSourcePanel::deleteSelectedSource() {
  if (busy_ || !treeHoldsSources()) return;
  const int v = valueOf(tree_->currentItem());
  if (v <= 0 || !entryAt(v)) return;
  doc().selection.clear();
  doc().currentObject = v;
  runDeleteCommand(window_.designer());
}

void DataSourcePanel::createSourceWithWizard() {
  if (busy_) return;
  data::sourceWizardFlags().editMode = 0;
  openWindow([this] { openers_.wizard(nullptr); });
  refreshDataSourceTree(window_);
}

void DataSourcePanel::openCheckedKindWindow() {
  if (busy_) return;
  const document::LayerEntry* current = entryAt(doc().currentObject);
  if (!current || current->object.objectType() != document::ObjectType::DataSource) return;
  for (int kind = 1; kind <= int(std::size(kKindRadios)); ++kind) {
    auto* radio = window_.control<QRadioButton>(kKindRadios[kind - 1]);
    if (radio && radio->isChecked()) {
      openWindow([this, kind] { openers_.kindWindow(kind); });
      return;
    }
  }
}

editor::PanelRoute connectDataSourcePanel(CanvasHost& window) {
  QPointer<DataSourcePanel> panel = new DataSourcePanel(window, frameSourceWindowOpeners(window));
  return [panel](const editor::PanelEvent& event) { return panel && panel->routeEvent(event); };
}

void refreshAllConnections(Designer& designer) {
  data::repairSourceBindings(designer.document());
  designer.editor().documentViews().documentChanged();
  showMessage("刷新完毕！", platform::MessageIcon::Information);
}

}  // namespace qb::app
