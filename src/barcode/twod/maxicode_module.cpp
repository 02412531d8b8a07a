#include "barcode/twod/maxicode_module.h"

namespace qb::barcode {
namespace {

ModuleResultBuffer& result() {
  static ModuleResultBuffer buffer;
  return buffer;
}

}  // namespace

void freeMe3() { result().release(); }

void maxiCodeModuleHook(ModuleHookReason reason) { result().hook(reason); }

}  // namespace qb::barcode
