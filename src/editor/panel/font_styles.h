#pragma once
// Bold, italic, underline and strike-out as the four buttons of a style
// toolbar show them (0 bold, 1 italic, 2 underline, 3 strike-out): the one
// way between a font and the text, paragraph, code and window toolbars.
#include <cstdint>

#include "document/font_records.h"
#include "platform/ui/control_names.h"

namespace qb::editor {

class PanelControls;

struct FontStyles {
  bool bold = false, italic = false, underline = false, strikeOut = false;
  static FontStyles fromToolbar(const PanelControls& c, platform::ControlName toolbar);
  static FontStyles of(const document::FontSpec& font);
  // The member of `font` that button `button` shows: 0 bold, 1 italic, 2
  // underline, any other strike-out.
  static std::int32_t& member(document::FontSpec& font, int button);
  void applyTo(document::FontSpec& font) const;
  void showOn(PanelControls& c, platform::ControlName toolbar) const;
};

}  // namespace qb::editor
