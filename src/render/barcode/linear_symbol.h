#pragma once
// One linear barcode laid out and drawn on a LinearTarget: element widths and
// symbol width with quiet zones, add-on and bearer allowance; the bars with
// their bearer bars, guard-bar extension and one-thirteenth marks; the
// human-readable line with its EAN/UPC digit groups. The design canvas, the
// printer page, the raster surface and the metafile export all draw through
// this one layout; `LinearOutputRules` carries what differs between them
// (units, rounding of element widths and gaps).

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "barcode/linear/element_string.h"
#include "barcode/linear/gs1_segments.h"
#include "barcode/symbology_table.h"
#include "document/barcode_settings.h"
#include "document/font_records.h"
#include "render/barcode/linear_target.h"

namespace qb::render {

using barcode::ElementString;

// What differs between the outputs of one layout.
struct LinearOutputRules {
  // Scale of the font against its stored point size (the canvas zoom); the
  // text is measured at the stored size and the height scaled by it.
  float fontScale = 1.0f;
  // 0.01 mm to output units (bar heights, gaps, guard-bar extension).
  std::function<float(double hundredths)> length = [](double v) { return static_cast<float>(v); };
  // One narrow module of `mils` in output units.
  std::function<float(float mils)> module = [](float mils) { return static_cast<float>(mils * 2.54); };
  // Wide elements rounded to whole output units (pixels, printer dots), and
  // no one-thirteenth-module marks, which would make them uneven.
  bool roundElements = false;
  // The gap between spread characters cut to a whole unit once.
  bool integerGap = false;
  // The text band cut to whole units.
  bool truncTextBand = false;
  // Short bars end where the full bars end (on the base line) instead of
  // starting where they start.
  bool shortBarsAtBase = false;
  // EAN/UPC main and add-on digits taken from the prepared text rather than
  // the data as given.
  bool eanFromPrepared = false;
  // The drawing is stretched along the symbol by this once drawn (a
  // bitmap's scratch placed in its box): the elements are laid out as wide
  // as they end up, so that text written unstretched lies under them.
  double stretchAlong = 1.0;
};

// The appearance of one barcode, in output units (what `setup` loads).
struct LinearStyle {
  barcode::Symbology symbology{};
  std::string dataText;
  int rotation = 0;
  WinColor barColor = 0;
  WinColor backgroundColor = kTransparent;
  int showText = 0;
  document::FontSpec font;  // stored point size; the escapement is not used
  int groupingOn = 0;
  std::string groupSeparator;
  std::string groupRule;
  int textAbove = 0;
  float textGap = 0.0f;
  float letterSpacing = 0.0f;
  float barWidening = 0.0f;
  float barHeight = 0.0f;
  WinColor textColor = 0;
  int hideControlSymbols = 0;
};

// The symbol options of one drawing (what `draw` is given).
struct LinearSymbolOptions {
  float ratio = 2.0f;
  int addCheck = 0;
  int checkMethod = 0;
  float moduleMils = 10.0f;
  int showStartStop = 0;
  int alignment = 0;  // 0 centre, 1 left, 2 right, 3 justified
  document::BearerBarSettings bearerBars;
  document::EanUpcOptions eanUpc;
  std::string gs1Layout;
  int hideAiParentheses = 0;
  int code128Mode = 0;
  // The barcode's multicolour settings, which colour its text while it is
  // drawn; null: the text in its one colour.
  const document::MultiColourSettings* multiColour = nullptr;
};

struct SymbolBox {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Widths of elements of one to four units (entry 0 = one unit).
using ElementWidths = std::array<float, 4>;

// Whether the wide elements of a symbology follow the object's ratio.
bool usesWideRatio(barcode::Symbology symbology);
// The ratio as drawn: clamped to 2..3 for the ratio symbologies, 2 for the others.
float effectiveRatio(barcode::Symbology symbology, float ratio);
// The four widths from the narrow module `module` (output units).
ElementWidths elementWidthsFor(barcode::Symbology symbology, float ratio, float module, bool round);
// Sum of the element widths of a string; the marks add nothing.
float elementsWidth(const ElementString& elements, const ElementWidths& widths);
// The EAN/UPC facts (which codes, their lengths and quiet zones) are the
// symbology table's (barcode/symbology_table.h).

class LinearSymbolRenderer {
 public:
  explicit LinearSymbolRenderer(LinearOutputRules rules = {});

  void setTarget(LinearTarget* target) { target_ = target; }
  LinearTarget* target() const { return target_; }
  void setStyle(LinearStyle style) { style_ = std::move(style); }
  const LinearStyle& style() const { return style_; }
  const LinearOutputRules& rules() const { return rules_; }
  void setRules(LinearOutputRules rules) { rules_ = std::move(rules); }

  // Widths. The records read are the ones the last draw (or `loadRecords`) loaded.
  void setElementWidths(barcode::Symbology symbology, float ratio, float module);
  const ElementWidths& widths() const { return widths_; }
  float symbolWidth(const ElementString& elements, barcode::Symbology symbology) const;
  float addOnWidth(bool withGaps) const;
  // The same sums over another width table (the width lock counts modules).
  float symbolWidth(const ElementString& elements, barcode::Symbology symbology,
                    const ElementWidths& widths) const;
  float addOnWidth(bool withGaps, const ElementWidths& widths) const;
  void loadRecords(barcode::Symbology symbology, const document::BearerBarSettings& bearer,
                   const document::EanUpcOptions& ean);
  // The text whose last digits the add-on width encodes (the data text when empty).
  void setAddOnSource(std::string text) { addOnSource_ = std::move(text); }

  // Draws the barcode with its near corner at (x1, y1); the extent along the
  // symbol is replaced by the symbol width, which is returned.
  float draw(SymbolBox box, const LinearSymbolOptions& options);
  // Measures as `draw` does and returns the adjusted box without drawing.
  SymbolBox measure(SymbolBox box, const LinearSymbolOptions& options);

  // The phases of a drawing, public for the geometry tests.
  void drawBarsAndText(SymbolBox box, const ElementString& elements, std::string& text,
                       const LinearSymbolOptions& options);
  void writeSpacedText(std::string_view text, int target, int natural, float x, float y, int escapement,
                       int firstElement);
  void drawEanUpcDigits(float x, float y, int escapement, std::string_view text, int marks, int alignment);

  // State the last drawing left (in output units).
  barcode::Symbology currentSymbology() const { return symbology_; }
  const ElementString& elements() const { return elements_; }
  float totalWidth() const { return totalWidth_; }
  float barAreaExtent() const { return barAreaExtent_; }
  float textHeight() const { return textHeight_; }
  float barHeight() const { return barHeight_; }
  int textAbove() const { return textAbove_; }
  const document::EanUpcOptions& eanUpc() const { return eanUpc_; }
  const document::BearerBarSettings& bearerBars() const { return bearerBars_; }

 private:
  struct Prepared;
  Prepared prepare(SymbolBox& box, const LinearSymbolOptions& options);
  void drawWithAddOn(SymbolBox box, Prepared& prepared, const LinearSymbolOptions& options);
  void fillBackground(const SymbolBox& box);
  float textBand() const;
  void drawBars(const SymbolBox& box, const ElementString& elements, float band);
  void drawText(const SymbolBox& box, std::string& text, int alignment);
  void applyFont(int size, int escapement);
  WinColor characterColor(int element) const;
  void writeItem(std::string_view item, float x, float y, int element);
  void writeGroup(std::string_view piece, float x, float y, int escapement, int offset, int areaModules,
                  int firstElement, int alignment);

  LinearOutputRules rules_;
  LinearTarget* target_ = nullptr;
  LinearStyle style_;
  ElementWidths widths_{};
  ElementString elements_;  // what the last measurement encoded
  // The element string a GS1-128 of the last measurement carries, taken
  // apart once for its bars and its text.
  std::optional<barcode::Gs1128Text> gs1_;
  document::FontSpec font_;  // the font as last set on the target
  std::string addOnSource_;  // the text whose last digits make the add-on
  barcode::Symbology symbology_{};
  float totalWidth_ = 0;
  float barAreaExtent_ = 0;
  float textHeight_ = 0;
  float barHeight_ = 0;
  int textAbove_ = 0;
  // The multicolour settings of the barcode being drawn (null between draws).
  const document::MultiColourSettings* multiColour_ = nullptr;
  document::BearerBarSettings bearerBars_;
  document::EanUpcOptions eanUpc_;
};

}  // namespace qb::render
