#pragma once
// Canvas drawers of two-dimensional symbols given as run rows (PDF417,
// MicroPDF417, Data Matrix) or as module matrices (QR Code, Aztec Code, GS1
// Data Matrix), at any of the four rotations.

#include <cstdint>
#include <functional>
#include <span>

#include "barcode/twod/module_run_rows.h"
#include "barcode/twod/symbol_canvas.h"

namespace qb::barcode {

// The colour of one dark module of a multicoloured code: (column, row,
// default colour, modules per side, finder flag in/out) -> colour. The finder
// flag becomes 1 on the first module of a finder drawn as rings, 2 inside one.
using MulticolorPicker =
    std::function<WinColor(int column, int row, WinColor defaultColor, int side, int& flag)>;

// Run rows with strips of rowHeight modules; dark runs are painted with the
// canvas's current fill colour (the caller sets it to the bar colour).
void drawRunRowsSymbol(SymbolCanvas& canvas, const ModuleRunRows& rows, int rowHeight,
                       const SymbolPlacement& placement);
// Run rows of a matrix symbol: rows one module high.
void drawRunRowsMatrix(SymbolCanvas& canvas, const ModuleRunRows& rows, const SymbolPlacement& placement);

// A square matrix of side n (byte 1 = dark), row-major; without a picker every
// dark module is a square in the bar colour.
void drawModuleMatrix(SymbolCanvas& canvas, std::span<const uint8_t> matrix, int side,
                      const SymbolPlacement& placement, const MulticolorPicker& picker = {});
// A width x rows matrix (GS1 Data Matrix).
void drawModuleMatrixRect(SymbolCanvas& canvas, std::span<const uint8_t> matrix, int width, int rows,
                          const SymbolPlacement& placement);

}  // namespace qb::barcode
