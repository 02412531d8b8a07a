#pragma once
// What the font properties window shows of the current text and what its
// OK stores: face, size, styles, colours and the content text, laid out
// again when the face or the size changed.
#include <QString>
#include <string>

#include "document/label_document.h"
#include "editor/text/font_combos.h"

namespace qb::editor {

class CanvasEditor;

struct FontPropertiesChoice {
  std::string face;  // GBK; empty when no face is chosen
  int size = 0;      // points, as the size combo reads
  FontStyles styles;
  std::int32_t textColour = 0;
  std::int32_t backgroundColour = 0;
  std::string content;  // GBK
};

// The content box on opening: today's date or the time for date and time
// texts (with their offsets), the text itself otherwise.
std::string fontPropertiesContent(const document::TextSettings& text);
// Date, time, data-source and combined texts show their content without
// letting it be typed.
bool fontPropertiesContentEditable(const document::TextSettings& text);

// OK: false when a serial's content has a character outside its style
// (the message is shown, nothing is stored and the window stays open).
// Otherwise the choice is stored, the text laid out again when its face or
// size changed (from the size when the size did), the canvas redrawn, one
// undo step recorded and the panel refilled.
bool applyFontProperties(CanvasEditor& editor, const FontPropertiesChoice& choice);

}  // namespace qb::editor
