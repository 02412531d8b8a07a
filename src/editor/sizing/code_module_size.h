#pragma once
// The module size of a two-dimensional code from its box: a code is sized
// by its module, so a new box (typed, dragged, drawn or duplicated) gives a
// module size, rounded and snapped to the printer's dots, and the box is
// rebuilt as a whole symbol of that module.
#include <optional>

#include "document/code2d_settings.h"
#include "render/barcode/raster_surface_symbols.h"

namespace qb::editor {

class CanvasEditor;

// MaxiCode's width in modules as its box is laid out (30 + 29 / 4).
inline constexpr float kMaxiCodeModules = 37.25f;

// The modules across one row of the symbol: MaxiCode's fixed figure, a
// matrix's side or columns, the sum of a run-row symbol's first row; 0 when
// the code has no symbol to count.
float modulesAcross(barcode::Symbology symbology, const std::optional<render::EncodedSymbol>& symbol);

// computeModuleSizeFromExtent: the module (mils) that spreads `modules` over
// the box's width (rotation 0 and 180) or height (90 and 270), to 3
// decimals and snapped to the printer dots of `units`. False, the size left
// alone, when there are no modules to spread.
bool computeModuleSizeFromExtent(float& moduleMils, int rotation, float modules, float x1, float y1, float x2,
                                 float y2, const render::OutputResolution& units);

// A MaxiCode's box from its first corner; a fixed-size symbol takes the
// fixed module, which the code page's module box then shows.
void sizeMaxiCodeBox(CanvasEditor& editor, document::Code2DSettings& code, float x1, float y1, float& x2,
                     float& y2);

// resize2DCodeModules: the code at the 1-based `index` given the wanted box
// (in) and the box its symbol really has (out), both stored into it with the
// new module size. A code without a symbol takes the wanted box; a code this
// designer does not size (109 and codes outside the list) is left alone.
void resize2DCodeModules(CanvasEditor& editor, int index, float& x1, float& y1, float& x2, float& y2);

}  // namespace qb::editor
