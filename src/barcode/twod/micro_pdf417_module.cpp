#include "barcode/twod/micro_pdf417_module.h"

namespace qb::barcode {
namespace {

ModuleResultBuffer& result() {
  static ModuleResultBuffer buffer;
  return buffer;
}

}  // namespace

void freeMe4() { result().release(); }

void microPdf417ModuleHook(ModuleHookReason reason) { result().hook(reason); }

}  // namespace qb::barcode
