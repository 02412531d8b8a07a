#include "support/panel_model.h"

#include <stdexcept>

#include "editor/panel/main_window_names.h"
#include "editor/panel/page_tables.h"

namespace qb::editortest {
namespace {

QString u(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

PanelModel::PanelModel() {
  for (const editor::PageTable& page : editor::propertyPages())
    for (const editor::ControlEntry& entry : page.controls) {
      if (entry.name.empty()) continue;
      ControlState& s = controls_[std::string(entry.name.utf8())];
      for (const editor::ComboItem& item : entry.items) s.items.emplace_back(u(item.text), item.value);
      s.tabs = entry.kind == editor::ControlKind::Tabs;
      s.editable = entry.kind == editor::ControlKind::EditCombo;
      if (s.tabs) s.index = 0;
      if (!s.tabs)
        s.text = entry.kind == editor::ControlKind::Check || entry.kind == editor::ControlKind::Radio ||
                         entry.kind == editor::ControlKind::Button
                     ? u(entry.caption)
                     : u(entry.starts);
    }
  // The main window's controls that the editing reaches, as the window
  // declares them.
  namespace frame = editor::main_window;
  for (platform::ControlName name : frame::kControlNames) controls_[std::string(name.utf8())];
  // The font toolbar follows the selection.
  for (const editor::ComboItem& item : editor::fontFaceItems())
    controls_[std::string(frame::全局字体组合框.utf8())].items.emplace_back(u(item.text), 0);
  for (const editor::ComboItem& item : editor::fontSizeItems())
    controls_[std::string(frame::全局字号组合框.utf8())].items.emplace_back(u(item.text), item.value);
  controls_[std::string(frame::全局字号组合框.utf8())].editable = true;
  controls_[std::string(frame::选择夹2.utf8())].tabs = true;
  controls_[std::string(frame::选择夹2.utf8())].index = 1;
  controls_[std::string(frame::总选择夹.utf8())].tabs = true;
  controls_[std::string(frame::总选择夹.utf8())].index = 0;
}

ControlState& PanelModel::state(platform::ControlName name) {
  auto it = controls_.find(name.utf8());
  if (it == controls_.end()) throw std::out_of_range("no control " + std::string(name.utf8()));
  return it->second;
}

const ControlState& PanelModel::state(platform::ControlName name) const {
  auto it = controls_.find(name.utf8());
  if (it == controls_.end()) throw std::out_of_range("no control " + std::string(name.utf8()));
  return it->second;
}

bool PanelModel::has(platform::ControlName name) const {
  return controls_.find(name.utf8()) != controls_.end();
}

QString PanelModel::text(platform::ControlName name) const {
  const ControlState& s = state(name);
  if (!s.items.empty() && !s.editable && !s.tabs)
    return s.index >= 0 ? s.items[size_t(s.index)].first : QString();
  return s.text;
}

void PanelModel::setText(platform::ControlName name, const QString& text) {
  state(name).text = text;
  if (onTextChanged) onTextChanged(name);
}

void PanelModel::setCurrentIndex(platform::ControlName name, int index) {
  ControlState& s = state(name);
  if (!s.tabs && index >= int(s.items.size())) index = -1;
  s.index = index;
  if (s.editable) s.text = index >= 0 ? s.items[size_t(index)].first : QString();
}

QString PanelModel::itemText(platform::ControlName name, int index) const {
  const ControlState& s = state(name);
  return index >= 0 && index < int(s.items.size()) ? s.items[size_t(index)].first : QString();
}

int PanelModel::itemValue(platform::ControlName name, int index) const {
  const ControlState& s = state(name);
  return index >= 0 && index < int(s.items.size()) ? s.items[size_t(index)].second : 0;
}

void PanelModel::clearItems(platform::ControlName name) {
  state(name).items.clear();
  state(name).index = -1;
}

void PanelModel::addItem(platform::ControlName name, const QString& text, int value) {
  state(name).items.emplace_back(text, value);
}

void PanelModel::removeItem(platform::ControlName name, int index) {
  ControlState& s = state(name);
  if (index < 0 || index >= int(s.items.size())) return;
  s.items.erase(s.items.begin() + index);
  if (s.index >= int(s.items.size())) s.index = -1;
}

bool PanelModel::buttonChecked(platform::ControlName name, int button) const {
  const auto& buttons = state(name).buttons;
  auto it = buttons.find(button);
  return it != buttons.end() && it->second;
}

QString PanelModel::property(platform::ControlName name, const std::string& p) const {
  const ControlState& s = state(name);
  auto yes = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
  if (p == "text") return text(name);
  if (p == "checked") return yes(s.checked);
  if (p == "enabled") return yes(s.enabled);
  if (p == "visible") return yes(s.visible);
  if (p == "index") return QString::number(s.index);
  if (p == "item") return itemText(name, s.index);
  if (p == "value") return QString::number(itemValue(name, s.index));
  if (p == "colour") return QString::number(std::uint32_t(s.colour), 16);
  if (p.size() == 2 && p[0] == 'b') return yes(buttonChecked(name, p[1] - '0'));
  if (p == "max") return QString::number(s.rules.maxLength);
  if (p == "count") return QString::number(s.items.size());
  throw std::invalid_argument("no property " + p);
}

}  // namespace qb::editortest
