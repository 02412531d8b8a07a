#include "editor/text/text_layout.h"

#include "data/label_content.h"
#include "platform/numbers.h"
#include "render/text_metrics.h"
#include "text/character_grouping.h"

namespace qb::editor {
namespace {

bool standing(int rotation) { return rotation == 90 || rotation == 270; }

struct Extents {
  int32_t along = 0;   // the run of the text
  int32_t across = 0;  // the line's height
};

Extents boxExtents(const document::LabelObject& o) {
  const double dx = double(o.points[1].x) - double(o.points[0].x);
  const double dy = double(o.points[1].y) - double(o.points[0].y);
  if (standing(o.text().rotation)) return {platform::truncToInt(dy), platform::truncToInt(dx)};
  return {platform::truncToInt(dx), platform::truncToInt(dy)};
}

}  // namespace

std::string textToMeasure(const document::LabelDocument& document, int index,
                          const render::DisplayValueContext& context) {
  const document::LayerEntry& entry = document.objectList[size_t(index - 1)];
  if (!entry.runtimeText.empty()) return entry.runtimeText;
  if (auto value = render::textObjectValue(document, index, context)) return *value;
  // Combined data is joined only by the redraw: its own text stands in.
  const document::TextSettings& t = entry.object.text();
  std::string value = data::applyObjectDataProcessing(document, index, t.text);
  return t.affixOn != 0 ? t.prefix + value + t.suffix : value;
}

void relayoutTextObject(document::LabelDocument& document, int index, int fromFontSize,
                        const render::DisplayValueContext& context) {
  if (index < 1 || index > int(document.objectList.size())) return;
  document::LabelObject copy = document.objectList[size_t(index - 1)].object;
  document::TextSettings& t = copy.text();
  const Extents box = boxExtents(copy);
  const double spacing = float(t.letterSpacing * 100);
  std::string shown = textToMeasure(document, index, context);
  // An empty separator comes back as the one space that grouping used.
  if (t.groupingOn != 0) shown = text::applyCharacterGrouping(shown, t.groupRule, t.groupSeparator);
  t.font.escapement = platform::truncToInt(t.rotation * 10.0);

  int32_t charWidth = 0, height = 0, width = 0;
  if (fromFontSize != 0) {
    // Every renderer turns the text by its rotation itself.
    t.font.escapement = 0;
    const render::FontMetricsResult metrics = render::measureFontMetrics(t.fontSize, t.font);
    charWidth = metrics.averageCharWidth;
    height = metrics.lineHeight;
    t.faceDetails = metrics.face;
    width =
        render::measureTextWidth(t.font, shown, charWidth, height, spacing, t.faceDetails, t.extraSpacing);
  } else {
    const render::FitResult fit = render::fitTextToWidth(shown, t.font, box.along, box.across, spacing);
    charWidth = fit.charWidth;
    height = box.across;
    width = fit.width;
    t.extraSpacing = float(fit.extraSpacing);
    t.faceDetails = fit.face;
    t.fontSize = float(t.font.size);
  }

  const document::DocPoint first = copy.points[0];
  if (standing(t.rotation))
    copy.points[1] = {first.x + float(height), first.y + float(width)};
  else
    copy.points[1] = {first.x + float(width), first.y + float(height)};
  t.characterWidth = charWidth;
  t.lineHeight = height;
  document.objectList[size_t(index - 1)].object = copy;
}

}  // namespace qb::editor
