#include "editor/colour/multicolour_boxes.h"

#include "document/colours.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/panel_text.h"
#include "editor/text/processing_and_grouping.h"
#include "platform/numbers.h"
#include "platform/random_source.h"

namespace qb::editor {

int readColourCount(const QString& text) { return platform::leadingInteger(toGbk(text)); }

bool validColourCount(int count) { return count >= 1 && count <= kColourBoxes; }

std::int32_t randomColour() {
  platform::RandomSource& random = platform::activeRandom();
  const std::int32_t r = random.between(0, 255);
  const std::int32_t g = random.between(0, 255);
  const std::int32_t b = random.between(0, 255);
  return r | (g << 8) | (b << 16);
}

void fillColourBoxes(ColourBoxes& boxes, int count, bool renewAll) {
  for (int i = 0; i < kColourBoxes; ++i) {
    if (i >= count)
      boxes[size_t(i)] = document::kNoColour;
    else if (renewAll || boxes[size_t(i)] == document::kNoColour)
      boxes[size_t(i)] = randomColour();
  }
}

bool validColourRange(const std::string& range) {
  if (range.find_first_not_of(' ') == std::string::npos) return false;
  int pieces = 1;
  for (char ch : range) pieces += ch == '-' ? 1 : 0;
  // A piece after the last "-" counts only when it holds something.
  if (range.back() == '-') --pieces;
  return pieces == 2;
}

document::MultiColourSettings* textMultiColourOf(document::LabelObject& o) {
  if (o.objectType() == document::ObjectType::Text) return &o.text().multiColour;
  if (o.objectType() == document::ObjectType::Barcode) return &o.barcode().multiColour;
  return nullptr;
}

void storeTextMultiColour(CanvasEditor& editor, const ColourBoxes& boxes, int count, const std::string& range,
                          int order) {
  if (document::LayerEntry* entry = currentLayerEntry(editor.document()))
    if (document::MultiColourSettings* m = textMultiColourOf(entry->object)) {
      m->colours.assign(boxes.begin(), boxes.begin() + count);
      m->range = range;
      m->order = order;
    }
  editor.documentViews().documentChanged();
  editor.documentViews().documentEdited();
}

int codePatternStyle(const document::MultiColourSettings& settings) {
  return platform::leadingInteger(settings.range);
}

void storeCodeMultiColour(CanvasEditor& editor, const ColourBoxes& boxes, int count, std::optional<int> style,
                          int order) {
  document::LayerEntry* entry = currentLayerEntry(editor.document());
  if (!entry || entry->object.objectType() != document::ObjectType::Code2D) return;
  document::MultiColourSettings& m = entry->object.code2d().multiColour;
  const document::MultiColourSettings before = m;
  m.colours.assign(boxes.begin(), boxes.begin() + count);
  if (style) m.range = std::to_string(*style);
  m.order = order;
  // An OK that changes nothing leaves no undo step.
  if (m == before) return;
  editor.documentViews().documentChanged();
  editor.documentViews().documentEdited();
}

}  // namespace qb::editor
