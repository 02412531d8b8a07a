/*
 * Measures text in the designer's screen font and converts the pixel advance to hundredths of a
 * millimetre, so an advance of 96 pixels gives 2540.
 */
#include "editor/canvas/editor_views.h"

#include <QFontMetricsF>

#include "editor/canvas/in_place_editor_widget.h"
#include "platform/text.h"

namespace qb::editor {

double screenTextWidth(const document::FontSpec& font, int size, const std::string& gbkText) {
  if (size <= 0) return 0;
  QFontMetricsF metrics(screenFont(font.face, size, font.bold != 0, font.italic != 0));
  // Screen pixels at 96 dpi to 0.01 mm.
  return metrics.horizontalAdvance(platform::toQString(gbkText)) * 2540.0 / 96.0;
}

}  // namespace qb::editor
