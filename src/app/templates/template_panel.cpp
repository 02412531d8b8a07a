#include "app/templates/template_panel.h"

#include <QApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <atomic>
#include <memory>
#include <thread>

#include "app/canvas/canvas_context_menus.h"
#include "app/canvas/canvas_host.h"
#include "app/common/small_dialogs.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/label/file_commands.h"
#include "app/language/translation.h"
#include "app/templates/template_commands.h"
#include "app/templates/template_panel_names.h"
#include "newlabel/template_preview.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"

namespace qb::app {

namespace names = template_panel;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr int kPathRole = Qt::UserRole;
constexpr int kPlaceRole = Qt::UserRole + 1;

// The display canvas's size in pixels, and its place in the group below the caption.
constexpr int kPreviewWidth = 197;
constexpr int kPreviewHeight = 165;
constexpr int kGroupWidth = 232;
constexpr int kGroupHeight = kPreviewHeight + 32;

int openingDepth = 0;

QTreeWidget* treeOf(CanvasHost& window) { return window.control<QTreeWidget>(names::模板树型框); }

QByteArray bytes(const std::string& gbk) { return QByteArray::fromStdString(gbk); }

QIcon pictureOf(int picture) {
  const QStyle::StandardPixmap pixmaps[] = {QStyle::SP_DirIcon, QStyle::SP_FileIcon, QStyle::SP_DirHomeIcon};
  return QApplication::style()->standardIcon(pixmaps[picture]);
}

void showTreeItems(QTreeWidget& tree, const std::vector<TemplateTreeItem>& items) {
  // Drawn once, when whole; emptying it previews nothing.
  tree.setUpdatesEnabled(false);
  const QSignalBlocker quiet(&tree);
  tree.clear();
  std::vector<QTreeWidgetItem*> made;
  for (const TemplateTreeItem& entry : items) {
    auto* item =
        entry.parent < 0 ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(made[size_t(entry.parent)]);
    item->setText(0, platform::toQString(entry.caption));
    item->setIcon(0, pictureOf(entry.picture));
    item->setData(0, kPathRole, bytes(entry.path));
    item->setData(0, kPlaceRole, bytes(entry.relative));
    made.push_back(item);
  }
  if (!made.empty()) made.front()->setExpanded(true);
  tree.setUpdatesEnabled(true);
}

// How often the window looks whether the walk is done.
constexpr int kWalkPollMilliseconds = 10;

// The library walked on a thread of its own while the window goes on
// taking its events; the walk holds its own copies of what it reads.
std::vector<TemplateTreeItem> walkedOffTheWindowsThread(const TemplateLibraries& libraries,
                                                        const TemplateCaptions& captions) {
  struct Walk {
    std::vector<TemplateTreeItem> items;
    std::atomic<bool> done{false};
  };
  auto walk = std::make_shared<Walk>();
  std::thread([walk, libraries, captions] {
    walk->items = templateTreeItems(libraries, captions);
    walk->done = true;
  }).detach();
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (walk->done) loop.quit();
  });
  poll.start(kWalkPollMilliseconds);
  loop.exec();
  // The loop also ends when the application quits: the walk is then left to end alone.
  return walk->done ? std::move(walk->items) : std::vector<TemplateTreeItem>{};
}

void showTemplatePopupMenu(CanvasHost& window, const QPoint& at) {
  QTreeWidget* tree = treeOf(window);
  if (!tree->currentItem() || templateTreeItemCount(window) < 2) return;
  if (QMenu* menu = popupMenu(window.widget(), "模板")) menu->popup(tree->viewport()->mapToGlobal(at));
}

bool isTemplatePage(QTabWidget* panel, int index) {
  QWidget* page = panel->widget(index);
  return page && platform::findControl<QWidget>(*page, main_window::容器选择夹2);
}

}  // namespace

void buildTemplatePage(QWidget* container) {
  const struct {
    platform::ControlName name;
    const char* caption;
    int left, width;
  } buttons[] = {{names::打开模板按钮, "打开模板", 4, 110},
                 {names::保存当前标签为模板按钮, "保存标签为模板", 118, 118}};
  for (const auto& b : buttons) {
    auto* button = new QPushButton(u(b.caption), container);
    platform::named(button, b.name);
    button->setGeometry(b.left, 8, b.width, 26);
  }
  auto* tree = new QTreeWidget(container);
  platform::named(tree, names::模板树型框);
  tree->setAccessibleName(u("模板"));
  tree->setGeometry(4, 40, kGroupWidth, 270);
  tree->setHeaderHidden(true);
  tree->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* group = new QGroupBox(u("预览:"), container);
  platform::named(group, names::模板预览分组框);
  group->setGeometry(4, 320, kGroupWidth, kGroupHeight);
  QWidget* display = newlabel::makeTemplatePreviewCanvas(names::模板画板1, group);
  display->setGeometry((kGroupWidth - kPreviewWidth) / 2, 24, kPreviewWidth, kPreviewHeight);
  newlabel::makeTemplatePreviewCanvas(names::模板画板2, group)->hide();
}

void connectTemplatePanel(CanvasHost& window) {
  QTreeWidget* tree = treeOf(window);
  auto* open = window.control<QPushButton>(names::打开模板按钮);
  open->setEnabled(false);
  QObject::connect(tree, &QTreeWidget::itemSelectionChanged, tree, [&window, open] {
    open->setEnabled(commands().actsNow(Command::openTemplate));
    previewSelectedTemplate(window);
  });
  QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
                   [&window] { openTemplateCommand(window.designer()); });
  QObject::connect(tree, &QTreeWidget::customContextMenuRequested, tree,
                   [&window](const QPoint& at) { showTemplatePopupMenu(window, at); });
  QObject::connect(open, &QPushButton::clicked, tree, [&window] { openTemplateCommand(window.designer()); });
  QObject::connect(window.control<QPushButton>(names::保存当前标签为模板按钮), &QPushButton::clicked, tree,
                   [&window] { saveLabelAsTemplateCommand(window.designer()); });
  auto* panel = window.control<QTabWidget>(main_window::总选择夹);
  QObject::connect(panel, &QTabWidget::currentChanged, tree, [&window, panel](int index) {
    if (isTemplatePage(panel, index) && !templateOpening()) fillTemplateTree(window);
  });
}

void fillTemplateTree(CanvasHost& window) {
  static bool filling = false;
  static bool again = false;
  if (filling) {
    again = true;
    return;
  }
  QPointer<QTreeWidget> tree = treeOf(window);
  if (!tree) return;
  filling = true;
  do {
    again = false;
    const std::vector<TemplateTreeItem> items =
        walkedOffTheWindowsThread(templateLibraries(), templateCaptions());
    if (tree) showTreeItems(*tree, items);
  } while (again && tree);
  filling = false;
}

std::optional<TemplateTreeItem> selectedTemplateItem(CanvasHost& window) {
  QTreeWidget* tree = treeOf(window);
  QTreeWidgetItem* item = tree ? tree->currentItem() : nullptr;
  if (!item || !item->isSelected()) return std::nullopt;
  TemplateTreeItem entry;
  entry.caption = platform::fromQString(item->text(0));
  entry.parent = item->parent() ? 0 : -1;
  entry.path = item->data(0, kPathRole).toByteArray().toStdString();
  entry.relative = item->data(0, kPlaceRole).toByteArray().toStdString();
  return entry;
}

void selectTemplateItem(CanvasHost& window, const std::string& caption) {
  QTreeWidget* tree = treeOf(window);
  const QString wanted = platform::toQString(caption);
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    if ((*it)->text(0) != wanted) continue;
    for (QTreeWidgetItem* above = (*it)->parent(); above; above = above->parent()) above->setExpanded(true);
    tree->setCurrentItem(*it);
    tree->scrollToItem(*it);
    return;
  }
}

int templateTreeItemCount(CanvasHost& window) {
  int count = 0;
  for (QTreeWidgetItemIterator it(treeOf(window)); *it; ++it) ++count;
  return count;
}

void previewSelectedTemplate(CanvasHost& window) {
  const std::optional<TemplateTreeItem> item = selectedTemplateItem(window);
  if (!item || !isTemplateItem(*item, LetterCase::Small)) return;
  auto* display = window.control<newlabel::PreviewCanvas>(names::模板画板1);
  auto* whole = window.control<newlabel::PreviewCanvas>(names::模板画板2);
  newlabel::previewTemplate(item->path, *display, *whole, frameOpenOptions());
}

std::optional<std::string> askTemplateName(const char* prompt, const std::string& defaultName) {
  const std::optional<QString> typed =
      showInputBox(translateText(u(prompt)), u(kMessageTitle), platform::toQString(defaultName),
                   platform::InputMode::Text);
  if (!typed) return std::nullopt;
  std::string name = platform::fromQString(*typed);
  if (isMissingName(name)) return std::nullopt;
  return name;
}

bool templateOpening() { return openingDepth > 0; }
TemplateOpeningScope::TemplateOpeningScope() { ++openingDepth; }
TemplateOpeningScope::~TemplateOpeningScope() { --openingDepth; }

}  // namespace qb::app
