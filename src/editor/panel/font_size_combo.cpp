#include "editor/panel/font_size_combo.h"

#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_text.h"
#include "platform/numbers.h"

namespace qb::editor {
namespace {

constexpr int kEmptyBoxSize = 11;

bool blank(const QString& typed) { return QString(typed).remove(' ').isEmpty(); }

}  // namespace

void showFontSizeAsRead(PanelControls& c, platform::ControlName combo) {
  const QString typed = c.text(combo);
  if (blank(typed)) {
    c.setText(combo, QString::number(kEmptyBoxSize));
    return;
  }
  const int index = findItemByPrefix(c, combo, typed);
  if (index >= 0)
    c.setCurrentIndex(combo, index);
  else
    c.setText(combo, typed);
}

int fontSizeShown(const PanelControls& c, platform::ControlName combo) {
  const QString typed = c.text(combo);
  const int chosen = c.currentIndex(combo);
  if (chosen >= 0 && c.itemText(combo, chosen) == typed) return c.itemValue(combo, chosen);
  if (blank(typed)) return kEmptyBoxSize;
  const int index = findItemByPrefix(c, combo, typed);
  return index >= 0 ? c.itemValue(combo, index) : platform::leadingInteger(toGbk(typed));
}

int readFontSizeCombo(PanelControls& c, platform::ControlName combo) {
  showFontSizeAsRead(c, combo);
  return fontSizeShown(c, combo);
}

}  // namespace qb::editor
