#pragma once
// The PDF417 encoder module: a plain function interface (encode into a raw
// run text handed back to the caller) and the designer's wrapper that turns
// the result into run rows.

#include <string>

#include "barcode/twod/encoder_modules.h"
#include "barcode/twod/module_run_rows.h"

namespace qb::barcode {

// A negative level, row or column count means automatic. Returns an empty
// text for a null text and nothing when encoding fails.
ModuleRawText pdf417Code(const char* text, int errorLevel, int rows, int columns, bool truncated);

// The designer's entry point: control symbols replaced, the module called,
// rows stored in `out`. 1 on success; on failure 0 and
// nothing changed.
int encodePdf417(const std::string& data, int errorLevel, int rows, int columns, int truncated,
                 ModuleRunRows& out);

}  // namespace qb::barcode
