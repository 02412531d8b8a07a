#include "app/data_sources/source_window_parts.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "app/data_sources/source_window_frame.h"
#include "app/data_sources/source_window_lists.h"
#include "platform/ui/named_controls.h"

namespace qb::app {

using platform::named;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The table choice: a check list in its group.
void buildTableChoice(const SourcePartsProfile& profile, QDialog* window, SourceParts& parts) {
  parts.tableGroup = named(new QGroupBox(u(profile.tableCaption), window), profile.tableGroup);
  parts.tables = fieldCheckList(profile.tableList, parts.tableGroup);
  (new QVBoxLayout(parts.tableGroup))->addWidget(parts.tables);
}

// The field list, with its buttons or alone in its group.
void buildFieldList(const SourcePartsProfile& profile, QDialog* window, SourceParts& parts) {
  if (!profile.fieldButtons) {
    parts.fieldGroup = named(new QGroupBox(u("选择启用的列名:"), window), profile.fieldGroup);
    parts.fields = fieldCheckList(profile.fieldList, parts.fieldGroup);
    (new QVBoxLayout(parts.fieldGroup))->addWidget(parts.fields);
    return;
  }
  const FieldGroup g = fieldGroup(profile.fieldGroup, profile.fieldList, window);
  parts.fieldGroup = g.group;
  parts.fields = g.list;
  if (!profile.fieldButton.empty()) {
    parts.fieldButton = named(new QPushButton(u(profile.fieldButtonCaption), g.group), profile.fieldButton);
    g.buttons->addWidget(parts.fieldButton);
  }
}

// The table choice above the field list, the table taking the smaller part.
QWidget* stackedLists(QDialog* window, const SourceParts& parts) {
  auto* lists = new QWidget(window);
  auto* column = new QVBoxLayout(lists);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(parts.tableGroup, 1);
  column->addWidget(parts.fieldGroup, 2);
  return lists;
}

}  // namespace

SourceParts buildSourceParts(const SourcePartsProfile& profile, RecordRangeHooks hooks, QDialog* window) {
  SourceParts parts;
  if (!profile.tableGroup.empty()) buildTableChoice(profile, window, parts);
  if (!profile.fieldGroup.empty()) buildFieldList(profile, window, parts);
  parts.lists = parts.tableGroup && parts.fieldGroup ? stackedLists(window, parts) : parts.fieldGroup;
  parts.preview = previewGrid(profile.grid, window);
  parts.range = new RecordRangeControls(profile.range, std::move(hooks), window);
  named(parts.range, profile.rangeGroup);
  if (!profile.statusBar.empty()) parts.status = new SourceStatusBar(profile.statusBar, window);
  parts.buttons = windowButtons(window, profile.helpTopic);
  return parts;
}

}  // namespace qb::app
