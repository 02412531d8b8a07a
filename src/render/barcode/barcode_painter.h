#pragma once
// The barcode painter: the one object that measures, fits and draws linear
// barcode objects on the design canvas. `setup` loads one object's drawing
// parameters scaled by the zoom it is given, `draw` follows at once; the
// measuring operations work in document units (0.01 mm) on the object they
// are given and measure text on the design canvas at zoom 1, where a unit is
// 0.01 mm and a point of font size is 2540 / 72 units, as the canvas and the
// printer draw it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "barcode/symbology_table.h"
#include "document/label_document.h"
#include "document/label_object.h"
#include "render/barcode/linear_symbol.h"
#include "render/barcode/output_units.h"

namespace qb::render {

// What `setup` loads, as the object's `BarcodeSettings` hold it.
struct PainterSetup {
  barcode::Symbology symbology{};
  std::string dataText;
  int rotation = 0;
  WinColor barColor = 0;
  WinColor backgroundColor = kTransparent;
  int showText = 0;
  document::FontSpec font;
  int groupingOn = 0;
  std::string groupSeparator;
  std::string groupRule;
  int textAbove = 0;
  float textGapMm = 0.0f;
  float letterSpacingMm = 0.0f;
  int barWidening = 0;     // 0.01 mm, or printer dots with the pixel driver
  float barHeight = 0.0f;  // 0.01 mm
  WinColor textColor = 0;
  int hideControlSymbols = 0;
  // The scale of every length: the zoom of the canvas drawn on (1 draws
  // 0.01 mm as a canvas unit).
  float zoom = 1.0f;
  // The printer units of barWidening.
  OutputResolution units{};
};

// The setup fields of a barcode object with the data text to draw.
PainterSetup painterSetupFrom(const document::BarcodeSettings& settings, std::string dataText);
// The symbol options of a barcode object; they point at its multicolour
// settings, so they are used while `settings` lives.
LinearSymbolOptions symbolOptionsFrom(const document::BarcodeSettings& settings);

// In and out of `computeNaturalBox`: the near corner, the far corner (in and
// out), the ratio and module width (in and out) and the symbol's data.
struct NaturalBox {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float ratio = 2.0f;
  int addCheck = 0;
  int checkMethod = 0;
  float moduleMils = 10.0f;
  std::string dataText;
  barcode::Symbology symbology{};
  int rotation = 0;
  int fit = 0;  // 1 = derive the module width from the box
  document::BearerBarSettings bearerBars;
  document::EanUpcOptions eanUpc;
  std::string gs1Layout;
  int hideAiParentheses = 0;
  int code128Mode = 0;
  OutputResolution units{};  // the printer dots a fitted module width snaps to
};

// The natural box of the barcode `b` drawn from the corners of `box`,
// measured with `dataText`; the module width is left as it is (fit 0).
NaturalBox naturalBoxFrom(const document::LabelObject& box, const document::BarcodeSettings& b,
                          std::string dataText);

// The text measured in place of an empty data text.
inline constexpr const char* kSampleDigits = barcode::kEightDigitSample;

class BarcodePainter {
 public:
  BarcodePainter();

  void swapBoxAxes(float& x1, float& y1, float& x2, float& y2) const;
  // Loads the drawing parameters of one barcode for `canvas`.
  void setup(LinearTarget* canvas, const PainterSetup& setup);

  document::LabelObject fitBoxToGuardBars(document::LabelObject& object);
  float computeBarHeight(const document::LabelObject& object);
  document::LabelObject fitBoxToText(document::LabelObject& object);
  document::LabelObject setBarHeight(document::LabelObject& object, float barHeight);
  // Half the text line height of the font (escapement 0); the caller's text
  // stays as it is, an empty one being measured as the sample digits.
  float halfTextHeight(std::string_view text, const document::FontSpec& font);

  // Draws the loaded barcode in the canvas box; returns the total symbol
  // width in canvas units (quiet zones and add-on included).
  float draw(SymbolBox box, const LinearSymbolOptions& options);
  void computeNaturalBox(NaturalBox& box);
  // Encodes the linear barcode at the 1-based `objectIndex` again with its
  // options and sets the box's length along the bars to the symbol's width;
  // nothing else of the object changes. Shows, redraws and records nothing.
  void encodeObject(document::LabelDocument& document, int objectIndex);

  void setElementWidths(barcode::Symbology symbology, float ratio, float moduleMils);
  float symbolWidth(const ElementString& elements, barcode::Symbology symbology) const;
  float addOnWidth(bool withGaps) const;
  // No floor of 5 mils with the pixel driver of `units`.
  float moduleWidthFromBox(const ElementString& elements, const SymbolBox& box, barcode::Symbology symbology,
                           float ratio, int rotation, const OutputResolution& units);
  // The module width that spreads `text`'s symbol over `width`, snapped to
  // the printer dots of `units`.
  void fitModuleToWidthOfText(float width, document::LabelObject& object, std::string_view text,
                              const OutputResolution& units);
  float symbolWidthInModules(const ElementString& elements, barcode::Symbology symbology, float ratio);

  // The design canvas the measuring operations use (one in 0.01 mm by default).
  void setDesignCanvas(LinearTarget* canvas) { design_ = canvas; }
  LinearSymbolRenderer& renderer() { return canvas_; }
  const LinearSymbolRenderer& renderer() const { return canvas_; }

 private:
  float measureTextLine(std::string_view text, const document::FontSpec& font);

  LinearSymbolRenderer canvas_;  // the loaded barcode, in canvas units
  LinearSymbolRenderer units_;   // module counting (a module of 1)
  std::unique_ptr<LinearTarget> ownDesign_;
  LinearTarget* design_ = nullptr;
};

// The program's one painter.
BarcodePainter& barcodePainter();

// Rules of the design canvas at a zoom (canvas units per 0.01 mm).
LinearOutputRules canvasRules(float zoom);

}  // namespace qb::render
