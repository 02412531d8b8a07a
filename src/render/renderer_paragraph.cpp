/*
 * Turns a paragraph's text into aligned lines on the printer. The content mode picks the source
 * lines; drawing then groups the first one, processes each, splits them at line breaks, wraps them
 * unless the mode is 0, and writes them downwards from the top of the box. The font has to be set
 * before anything is measured, since line height, wrapping and alignment all depend on it.
 */
#include "render/renderer_paragraph.h"

#include "data/label_content.h"
#include "platform/gdi/objects/color.h"
#include "render/barcode/device_linear_target.h"
#include "render/barcode/printer_barcode.h"
#include "render/line_wrap.h"
#include "render/text_metrics.h"
#include "text/character_grouping.h"

namespace qb::render {

namespace gdi = platform::gdi;

namespace {

// Splits at every CR LF, else at every LF.
void appendPieces(std::vector<std::string>& out, const std::string& line) {
  // One separator serves the whole text: "a\r\nb\nc" gives "a" and "b\nc".
  const std::string separator = line.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  size_t start = 0;
  while (true) {
    const size_t at = line.find(separator, start);
    // Empty pieces are kept, so "a\n" gives "a" and a blank line that still takes up its height.
    out.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return;
    start = at + separator.size();
  }
}

}  // namespace

// Any other mode value falls back to the stored lines. A single returned text may still hold line
// breaks, which drawParagraphStep splits.
std::vector<std::string> paragraphSourceLines(const document::ParagraphSettings& settings,
                                              const std::string& dataText) {
  using Mode = document::ParagraphContentMode;
  if (settings.contentMode == static_cast<int>(Mode::SourceField)) return {dataText};
  if (settings.contentMode == static_cast<int>(Mode::InputAtPrint)) return {settings.inputPrompt.typedValue};
  return settings.lines;
}

void drawParagraphStep(gdi::DeviceContext& dc, const document::LabelDocument& document, int index,
                       const DeviceBox& box, std::vector<std::string> lines) {
  // The index must be at least 1, as 0 would wrap to a huge position.
  const auto& settings = document.objectList[static_cast<size_t>(index - 1)].object.paragraph();
  DeviceLinearTarget target(dc, printerUnitsPerPoint(dc.outputResolution()));
  target.setFont(settings.font);
  target.setTextColor(static_cast<WinColor>(settings.textColour));
  if (static_cast<gdi::Rgb>(settings.backgroundColour) != gdi::kNoColor) {
    dc.setBkMode(gdi::BkMode::Opaque);
    dc.setBkColor(static_cast<gdi::Rgb>(settings.backgroundColour));
  }
  // One fixed letter sets the height, so all lines are equally far apart, blank ones included.
  const int lineHeight = target.textHeight("b");
  if (!lines.empty() && settings.groupingOn != 0) {
    std::string separator = settings.groupSeparator;
    lines.front() = text::applyCharacterGrouping(lines.front(), settings.groupRule, separator);
  }
  std::vector<std::string> processed;
  for (const std::string& line : lines)
    appendPieces(processed, data::applyObjectDataProcessing(document, index, line));
  const gdi::Rect r = box.normalised();
  // Lines of mode 0 keep their own breaks and may be wider than the box.
  if (settings.contentMode != 0) {
    wrapLinesToWidth(
        processed, r.width(), [&](std::string_view text) { return target.textWidth(text); },
        [&](std::string_view text) { return setClusterStartsOn(dc, text); });
  }
  for (size_t i = 0; i < processed.size(); ++i) {
    const int w = target.textWidth(processed[i]);
    int x = r.left;
    if (settings.alignment == 1) x = r.left + (r.width() - w) / 2;
    if (settings.alignment == 2) x = r.right - w;
    // A reversed line has the width of the line it came from.
    const std::string& line =
        settings.rightToLeft != 0 ? reverseCharactersPerLine(processed[i]) : processed[i];
    target.writeText(x, r.top + static_cast<int>(i) * lineHeight, line);
  }
}

}  // namespace qb::render
