#include "editor/panel/font_styles.h"

#include "editor/panel/panel_controls.h"

namespace qb::editor {

FontStyles FontStyles::fromToolbar(const PanelControls& c, platform::ControlName toolbar) {
  return {c.buttonChecked(toolbar, 0), c.buttonChecked(toolbar, 1), c.buttonChecked(toolbar, 2),
          c.buttonChecked(toolbar, 3)};
}

FontStyles FontStyles::of(const document::FontSpec& font) {
  return {font.bold == 1, font.italic == 1, font.underline == 1, font.strikeOut == 1};
}

std::int32_t& FontStyles::member(document::FontSpec& font, int button) {
  std::int32_t* const styles[] = {&font.bold, &font.italic, &font.underline};
  return *(button >= 0 && button < 3 ? styles[button] : &font.strikeOut);
}

void FontStyles::applyTo(document::FontSpec& font) const {
  font.bold = bold ? 1 : 0;
  font.italic = italic ? 1 : 0;
  font.underline = underline ? 1 : 0;
  font.strikeOut = strikeOut ? 1 : 0;
}

void FontStyles::showOn(PanelControls& c, platform::ControlName toolbar) const {
  c.setButtonChecked(toolbar, 0, bold);
  c.setButtonChecked(toolbar, 1, italic);
  c.setButtonChecked(toolbar, 2, underline);
  c.setButtonChecked(toolbar, 3, strikeOut);
}

}  // namespace qb::editor
