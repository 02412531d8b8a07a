#include "editor/text/letter_extent.h"

#include "platform/gdi/geometry/mapping.h"
#include "render/measuring_context.h"
#include "render/text_metrics.h"

namespace qb::editor {
namespace {

platform::gdi::Size letterExtent(const document::FontSpec& font, int points) {
  render::LogFontRecord record;
  if (auto installed = render::findInstalledFont(font.face))
    record = *installed;
  else
    record.charSet = 0;  // the platform substitutes a face
  render::applyFontStyle(font, record);
  record.width = 0;
  record.height = -platform::gdi::mulDiv(points, 2540, 72);
  render::MeasuringContext m;
  m.select(record);
  return m.dc().textExtent("b");
}

}  // namespace

// Both measure one point smaller than the record says.
std::int32_t measureLetterWidth(const document::FontSpec& font) {
  return letterExtent(font, font.size - 1).cx;
}

std::int32_t measureLetterHeight(const document::FontSpec& font) {
  return letterExtent(font, font.size - 1).cy;
}

std::int32_t letterHeightAt(const document::FontSpec& font, int points) {
  return letterExtent(font, points).cy;
}

}  // namespace qb::editor
