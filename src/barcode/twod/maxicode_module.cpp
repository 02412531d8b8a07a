#include "barcode/twod/maxicode_module.h"

#include "barcode/twod/maxicode_request.h"
#include "barcode/twod/maxicode_symbol.h"

namespace qb::barcode {
namespace {

constexpr const char* kMessageNotEncodable =
    "MaxiCode 容纳不下这些附加信息：信息太长，或含有 MaxiCode 不能编码的字符！";

// The code words of an acceptable request, or why there are none.
std::variant<std::vector<int>, MaxiCodeRefusal> codewordsOf(const MaxiCodeRequest& request) {
  std::variant<MaxiCodeFields, MaxiCodeRefusal> read = readMaxiCodeRequest(request);
  if (auto* refusal = std::get_if<MaxiCodeRefusal>(&read)) return *refusal;
  std::optional<std::vector<int>> words = maxiCodeCodewords(std::get<MaxiCodeFields>(read));
  if (!words) return MaxiCodeRefusal{MaxiCodeField::Message, kMessageNotEncodable};
  return std::move(*words);
}

}  // namespace

ModuleRawText enMaxiCode(const MaxiCodeRequest& request) {
  std::variant<std::vector<int>, MaxiCodeRefusal> words = codewordsOf(request);
  if (!std::holds_alternative<std::vector<int>>(words)) return std::nullopt;
  return maxiCodeRowText(maxiCodeModules(std::get<std::vector<int>>(words)));
}

std::optional<MaxiCodeRefusal> refuseMaxiCodeRequest(const MaxiCodeRequest& request) {
  std::variant<std::vector<int>, MaxiCodeRefusal> words = codewordsOf(request);
  if (auto* refusal = std::get_if<MaxiCodeRefusal>(&words)) return *refusal;
  return std::nullopt;
}

int encodeMaxiCode(const std::string&, const MaxiCodeRequest& request, ModuleRunRows& out) {
  return takeModuleResult(enMaxiCode(request), out);
}

}  // namespace qb::barcode
