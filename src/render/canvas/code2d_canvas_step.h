#pragma once
// Two-dimensional codes on the design canvas. The symbol of each code is
// kept between redraws and encoded again only when its data or symbology
// options change (or while its last encoding failed); the object's box is
// measured again only when data, options or module size change. Modules
// are drawn at their exact length (a pixel at the least), so the code shows
// at the size it prints.

#include <map>
#include <optional>
#include <string>

#include "document/label_document.h"
#include "render/barcode/raster_surface_symbols.h"
#include "render/canvas/canvas_frames.h"
#include "render/canvas/canvas_settings.h"
#include "render/drawing_run.h"

namespace qb::render {

class Code2DSymbolCache {
 public:
  struct Entry {
    document::Code2DSettings options;  // what the symbol was encoded from
    std::string data;
    std::optional<EncodedSymbol> symbol;
    bool measured = false;
    float moduleSize = 0.0f;  // at the last measure
  };
  Entry& entry(int objectIndex) { return entries_[objectIndex]; }
  void clear() { entries_.clear(); }
  // How many encodings were made (tests and benchmarks see the cache work).
  int encodings = 0;

 private:
  std::map<int, Entry> entries_;
};

struct CanvasStepContext {
  document::LabelDocument& document;
  CanvasSurface& canvas;
  const CanvasSettings& settings;
  double zoom = 1.0;
  double originX = 0.0, originY = 0.0;  // canvas units
  Code2DSymbolCache* codes = nullptr;
  // What the canvas's drawings keep between redraws (its own text fits).
  DrawingRun run{};

  CanvasBox boxOf(const document::LabelObject& object) const;
};

// Draws code i, whose working copy carries its display value; writes the
// measured box and the encoding's success (`runtimeFlag`) into the document.
void drawCode2DOnCanvas(const CanvasStepContext& context, int i, document::LabelObject& copy);

}  // namespace qb::render
