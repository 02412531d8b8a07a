#pragma once
// The per-type steps of CanvasEditor::createObjectFromTool: each makes the
// working object an object of its kind from the tool's default record (and
// may change its two points); the spine names, appends and shows it.
#include <optional>

#include "document/label_object.h"
#include "editor/tools/tool_defaults.h"
#include "render/barcode/output_units.h"
#include "render/barcode/raster_surface_symbols.h"

namespace qb::editor {

class CanvasEditor;

// What a step works on: the working object with its two points set (0.01 mm)
// and whether the gesture was a plain click (a box without width and height).
struct FactoryStep {
  CanvasEditor& editor;
  ToolDefaults& defaults;
  document::LabelObject& object;
  bool click = false;
};

// Lines, circles, rectangles, filled rectangles, diamonds, curves, polygons.
void makeShapeObject(FactoryStep& step, int tool);
void makeTextObject(FactoryStep& step);
void makeParagraphObject(FactoryStep& step);
void makePictureObject(FactoryStep& step);
void makeCode2DObject(FactoryStep& step);
void makeBarcodeObject(FactoryStep& step);
void makeDataSourceObject(FactoryStep& step);

// A two-dimensional code's box from its symbol: the module size fitted to
// the box's extent along the rows (the symbol, or nothing when the data
// does not encode), then the second corner from the first at that size.
std::optional<render::EncodedSymbol> fitCode2DModule(document::LabelObject& object,
                                                     document::Code2DSettings& settings,
                                                     const render::OutputResolution& units);
void sizeCode2DBox(CanvasEditor& editor, document::LabelObject& object, document::Code2DSettings& settings,
                   const std::optional<render::EncodedSymbol>& symbol);

}  // namespace qb::editor
