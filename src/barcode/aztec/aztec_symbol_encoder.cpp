#include "barcode/aztec/aztec_symbol_encoder.h"

#include <optional>
#include <string>

#include "barcode/aztec/bit_stream.h"
#include "barcode/aztec/size_tables.h"
#include "barcode/aztec/symbol_construction.h"

namespace qb::barcode {
namespace {

constexpr const char* kInvalidLevel = "503: Invalid error correction level - using default instead";
constexpr const char* kTooLongForLevel = "504: Input too long (too many bits for selected ECC)";
constexpr const char* kTooLongForSize = "505: Data too long for specified Aztec Code symbol size";
constexpr const char* kInvalidSize = "510: Invalid Aztec Code size";
constexpr const char* kNoData = "No data to encode";

constexpr int kLevelPercents[] = {10, 23, 36, 50};

int fail(SymbolRecord& record, const char* message, int status) {
  record.errorText = message;
  return status;
}

// The smallest size whose capacity exceeds `bits`: compact before
// full-range, each from the fewest layers.
std::optional<AztecSize> smallestSize(int bits, int percent) {
  for (int layers = 1; layers <= kAztecCompactLayers; ++layers)
    if (aztecDataCapacity({true, layers}, percent) > bits) return AztecSize{true, layers};
  for (int layers = 1; layers <= kAztecFullRangeLayers; ++layers)
    if (aztecDataCapacity({false, layers}, percent) > bits) return AztecSize{false, layers};
  return std::nullopt;
}

struct Fitted {
  AztecSize size;
  std::string padded;
};

// Trials: each stuffs the stream for the codeword size of the chosen
// symbol; stuff bits that overflow it raise the bar for the next trial.
std::optional<Fitted> fitAutomatically(const std::string& stream, int percent) {
  const int b = static_cast<int>(stream.size());
  int adjustment = 0;
  for (;;) {
    const std::optional<AztecSize> size = smallestSize(b + adjustment, percent);
    if (!size) return std::nullopt;
    const int d = aztecCodewordSize(size->layers);
    std::string stuffed = stuffAztecBits(stream, d);
    adjustment = static_cast<int>(stuffed.size()) - b;
    std::string padded = padAztecBits(std::move(stuffed), d);
    if (static_cast<int>(padded.size()) <= aztecDataCapacity(*size, percent)) return Fitted{*size, padded};
  }
}

}  // namespace

SymbolRecord makeAztecRecord(const AztecSymbolOptions& options) {
  SymbolRecord record;
  record.symbology = kSymbolRecordAztec;
  record.inputMode = options.gs1Flag ? kSymbolInputGs1 : kSymbolInputData;
  if (options.utf8Flag == 0) record.eciNumber = kSymbolEciDefault;
  if (options.utf8Flag == 1) record.eciNumber = kSymbolEciUtf8;
  record.firstOption = options.errorLevel;
  record.secondOption = options.size;
  record.thirdOption = 0;
  return record;
}

int encodeAztecSymbol(SymbolRecord& record, std::string_view data) {
  std::string stream;
  const AztecStreamOptions streamOptions{.gs1 = record.inputMode == kSymbolInputGs1, .eci = record.eciNumber};
  buildAztecBitStream(data, streamOptions, stream);

  int result = kAztecStatusOk;
  int level = record.firstOption;
  if (level < -1 || level > 4) {
    record.errorText = kInvalidLevel;
    result = kAztecStatusWarning;
    level = -1;
  }
  if (level <= 0) level = 2;
  const int percent = kLevelPercents[level - 1];

  // No data codeword: the mode message cannot say so, and there is no symbol.
  if (stream.empty()) return fail(record, kNoData, kAztecStatusTooLong);

  Fitted fitted;
  const int sizeOption = record.secondOption;
  if (sizeOption != 0) {
    if (sizeOption < 1 || sizeOption > kAztecCompactLayers + kAztecFullRangeLayers)
      return fail(record, kInvalidSize, kAztecStatusInvalidSize);
    const bool compact = sizeOption <= kAztecCompactLayers;
    fitted.size = {compact, compact ? sizeOption : sizeOption - kAztecCompactLayers};
    const int d = aztecCodewordSize(fitted.size.layers);
    fitted.padded = padAztecBits(stuffAztecBits(stream, d), d);
    if (static_cast<int>(fitted.padded.size()) > d * aztecMaxDataCodewords(fitted.size))
      return fail(record, kTooLongForSize, kAztecStatusTooLong);
  } else {
    std::optional<Fitted> automatic = fitAutomatically(stream, percent);
    if (!automatic) return fail(record, kTooLongForLevel, kAztecStatusTooLong);
    fitted = std::move(*automatic);
  }

  record.matrix = buildAztecModules(fitted.size, fitted.padded);
  const int n = aztecSide(fitted.size);
  record.rowCount = n;
  record.columnCount = n;
  for (int row = 0; row < n; ++row) record.rowHeights[static_cast<size_t>(row)] = 1;
  return result;
}

bool runAztecSymbolEncoder(std::string_view data, const AztecSymbolOptions& options, int& modulesPerSide,
                           ModuleMatrix& matrix) {
  SymbolRecord record = makeAztecRecord(options);
  if (encodeAztecSymbol(record, data) != kAztecStatusOk) {
    modulesPerSide = 0;
    return false;
  }
  matrix = std::move(record.matrix);
  modulesPerSide = record.columnCount;
  return true;
}

}  // namespace qb::barcode
