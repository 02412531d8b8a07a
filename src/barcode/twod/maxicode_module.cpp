#include "barcode/twod/maxicode_module.h"

#include "barcode/twod/maxicode_request.h"
#include "barcode/twod/maxicode_symbol.h"

namespace qb::barcode {
namespace {

ModuleResultBuffer& result() {
  static ModuleResultBuffer buffer;
  return buffer;
}

}  // namespace

const char* enMaxiCode(const MaxiCodeRequest& request) {
  std::optional<MaxiCodeFields> fields = checkMaxiCodeRequest(request);
  if (!fields) return nullptr;
  std::optional<std::vector<int>> words = maxiCodeCodewords(*fields);
  if (!words) return nullptr;
  return result().store(maxiCodeRowText(maxiCodeModules(*words)));
}

void freeMe3() { result().release(); }

void maxiCodeModuleHook(ModuleHookReason reason) { result().hook(reason); }

int encodeMaxiCode(const std::string&, const MaxiCodeRequest& request, ModuleRunRows& out) {
  return takeModuleResult(enMaxiCode(request), freeMe3, out);
}

}  // namespace qb::barcode
