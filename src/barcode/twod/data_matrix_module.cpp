#include "barcode/twod/data_matrix_module.h"

namespace qb::barcode {
namespace {

ModuleResultBuffer& result() {
  static ModuleResultBuffer buffer;
  return buffer;
}

}  // namespace

void freeMe5() { result().release(); }

void dataMatrixModuleHook(ModuleHookReason reason) { result().hook(reason); }

}  // namespace qb::barcode
