#pragma once
// The MicroPDF417 encoder module (ISO/IEC 24728): a plain function interface
// (encode a request into a raw run text handed back to the caller) and the
// designer's wrapper.

#include <string>

#include "barcode/twod/encoder_modules.h"
#include "barcode/twod/module_run_rows.h"

namespace qb::barcode {

struct MicroPdf417Request {
  const char* text = nullptr;
  int columns = 0;  // 1 to 4; anything else automatic
  int rows = 0;     // 4 to 44; anything else automatic
};

// Nothing on every failure.
ModuleRawText enMicropdf417(const MicroPdf417Request& request);

// 1 with `out` replaced, or 0 with nothing changed.
int encodeMicroPdf417(const std::string& data, int rows, int columns, ModuleRunRows& out);

}  // namespace qb::barcode
