#include "editor/panel/panel_controls.h"

namespace qb::editor {

int selectedItemValue(const PanelControls& c, platform::ControlName combo) {
  int index = c.currentIndex(combo);
  return index < 0 ? 0 : c.itemValue(combo, index);
}

int findItemByValue(const PanelControls& c, platform::ControlName combo, int value) {
  for (int i = 0, n = c.count(combo); i < n; ++i)
    if (c.itemValue(combo, i) == value) return i;
  return -1;
}

int findItemByText(const PanelControls& c, platform::ControlName combo, const QString& text) {
  for (int i = 0, n = c.count(combo); i < n; ++i)
    if (c.itemText(combo, i) == text) return i;
  return -1;
}

int findItemByPrefix(const PanelControls& c, platform::ControlName combo, const QString& text) {
  for (int i = 0, n = c.count(combo); i < n; ++i)
    if (c.itemText(combo, i).startsWith(text, Qt::CaseInsensitive)) return i;
  return -1;
}

void selectComboItemByText(PanelControls& c, platform::ControlName combo, const QString& text) {
  int index = findItemByText(c, combo, text);
  if (index >= 0) c.setCurrentIndex(combo, index);
}

void selectFirstItemByValue(PanelControls& c, platform::ControlName combo, int value) {
  int index = findItemByValue(c, combo, value);
  if (index >= 0) c.setCurrentIndex(combo, index);
}

void selectComboItemByValue(PanelControls& c, platform::ControlName combo, int value) {
  c.setCurrentIndex(combo, -1);
  for (int i = c.count(combo) - 1; i >= 0; --i) {
    if (c.itemValue(combo, i) == value) {
      c.setCurrentIndex(combo, i);
      return;
    }
  }
  c.setText(combo, QString::number(value));
}

void selectComboItemByPrefix(PanelControls& c, platform::ControlName combo, const QString& text) {
  c.setCurrentIndex(combo, findItemByPrefix(c, combo, text));
}

void checkWithButton(PanelControls& c, platform::ControlName box, platform::ControlName button, bool on) {
  c.setChecked(box, on);
  c.setEnabled(button, on);
}

}  // namespace qb::editor
