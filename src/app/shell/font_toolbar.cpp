#include "app/shell/font_toolbar.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>

#include "app/frame/main_window_names.h"
#include "editor/panel/page_tables.h"
#include "editor/properties/panel_wiring.h"
#include "platform/ui/named_controls.h"

namespace qb::app {
namespace {

QString u(const std::string& utf8) { return QString::fromStdString(utf8); }

using K = editor::ControlKind;

// The controls as entries, so that they are wired as the panel's are.
const std::vector<editor::ControlEntry>& fontToolbarEntries() {
  static const std::vector<editor::ControlEntry> entries = [] {
    const auto entry = [](K kind, platform::ControlName name, const char* caption) {
      editor::ControlEntry e;
      e.kind = kind;
      e.name = name;
      e.caption = caption;
      return e;
    };
    editor::ControlEntry face = entry(K::Combo, main_window::全局字体组合框, "字体");
    face.items = editor::fontFaceItems();
    editor::ControlEntry size = entry(K::EditCombo, main_window::全局字号组合框, "字号");
    size.items = editor::fontSizeItems();
    return std::vector<editor::ControlEntry>{
        face, size, entry(K::Toolbar, main_window::全局字型工具条, "加粗|斜体|下划线|删除线")};
  }();
  return entries;
}

QComboBox* combo(QToolBar* toolbar, const editor::ControlEntry& entry, int width, bool editable) {
  auto* c = new QComboBox(toolbar);
  platform::named(c, entry.name);
  c->setAccessibleName(u(entry.caption));
  c->setToolTip(u(entry.caption));
  c->setEditable(editable);
  if (editable) c->lineEdit()->setAccessibleName(u(entry.caption));
  c->setMinimumWidth(width);
  for (const editor::ComboItem& item : entry.items) c->addItem(u(item.text), item.value);
  c->setEnabled(false);
  toolbar->addWidget(c);
  return c;
}

}  // namespace

void buildFontToolbar(QToolBar* toolbar) {
  const auto& entries = fontToolbarEntries();
  toolbar->addSeparator();
  combo(toolbar, entries[0], 130, false);
  QComboBox* size = combo(toolbar, entries[1], 70, true);
  // At rest the size shows 12 points as its named item, as for an object
  // without a font.
  for (int i = size->count() - 1; i >= 0; --i)
    if (size->itemData(i).toInt() == 12) {
      size->setCurrentIndex(i);
      break;
    }
  auto* styles = new QToolBar(toolbar);
  platform::named(styles, entries[2].name);
  styles->setToolButtonStyle(Qt::ToolButtonTextOnly);
  styles->setMovable(false);
  for (const QString& caption : u(entries[2].caption).split('|')) {
    QAction* a = styles->addAction(caption);
    a->setCheckable(true);
    a->setToolTip(caption);
  }
  toolbar->addWidget(styles);
}

void connectFontToolbar(QWidget* window, editor::PanelEvents& events) {
  for (const editor::ControlEntry& entry : fontToolbarEntries())
    if (QWidget* w = platform::findControl<QWidget>(*window, entry.name))
      editor::connectPanelControl(w, entry, events);
}

}  // namespace qb::app
