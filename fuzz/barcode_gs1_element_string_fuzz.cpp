// GS1 data as a label or a data source holds it, through the checks the
// GS1 encoders make before they encode: the element string taken apart at
// both kinds of separator, by a segment layout (the bytes after the first
// NUL), each field judged by GS1's rules and linters, and the texts the
// symbols carry and show. Besides not crashing, hanging or growing out of
// proportion, a string judged sound reads back as the same elements once
// its elements are joined as the bars join them, and every AI-and-field
// pair the front of the input can make is judged without a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "barcode/gs1/element_check.h"
#include "barcode/gs1/element_strings.h"
#include "barcode/gs1/gs1_human_readable.h"

namespace {

using namespace qb::barcode;

// What one byte of data may grow to in a text shown or encoded: an AI in
// parentheses, a separator, a line break before each AI.
constexpr std::size_t kMostPerByte = 8, kMostFixed = 64;
// The longest AI GS1 defines has four digits.
constexpr std::size_t kLongestAi = 4;

void expectBounded(std::string_view out, std::size_t in) {
  if (out.size() > kMostFixed + kMostPerByte * in) __builtin_trap();
}

// A sound string joined as the bars join it reads back as its elements.
void expectRoundTrip(const Gs1Parse& parse, std::string_view separators) {
  if (parse.fault) return;
  const std::string joined = joinGs1Elements(parse.elements, separators.front());
  const Gs1Parse again = parseGs1ElementString(joined, separators);
  if (again.fault || again.elements != parse.elements) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  const std::size_t cut = input.find('\0');
  const std::string_view data = input.substr(0, cut);
  const std::string_view layout = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);

  for (const std::string_view separators : {kGs1LinearSeparators, kGs1EncoderSeparators}) {
    const Gs1Parse parse = parseGs1ElementString(data, separators);
    expectRoundTrip(parse, separators);
    for (const Gs1Element& element : parse.elements) (void)checkGs1Field(element.ai, element.field);
    (void)gs1LayoutElements(data, layout, separators);
  }
  const Gs1EncoderText encoded = gs1EncoderText(data, layout);
  expectBounded(encoded.text, size);
  (void)gs1LayoutDescribes(data, layout);
  for (const bool forEncoder : {false, true})
    expectBounded(formatGs1ElementString(data, layout, forEncoder), size);
  for (const bool hide : {false, true}) expectBounded(formatGs1HumanReadable(data, hide), size);
  expectBounded(breakBeforeGs1Ai(data), size);
  (void)lastSegmentHasCheckDigit(data, layout);
  // Every AI the front of the data could be, with the rest as its field:
  // the linters of each see any text.
  for (std::size_t n = 2; n <= kLongestAi && n <= data.size(); ++n) {
    (void)checkGs1Field(data.substr(0, n), data.substr(n));
    (void)aiHasCheckDigit(data.substr(0, n));
  }
  return 0;
}
