#include "barcode/datamatrix/datamatrix_symbol_encoder.h"

#include <optional>

#include "barcode/datamatrix/encodation.h"
#include "barcode/datamatrix/size_table.h"
#include "barcode/datamatrix/symbol_construction.h"

namespace qb::barcode {
namespace {

constexpr const char* kStreamTooLong = "520: Data too long to fit in symbol";
constexpr const char* kSizeTooSmall = "522: Input too long for selected symbol size";
constexpr const char* kFinishedTooLong = "523: Data too long to fit in symbol";

int lastPosition() { return kDataMatrixSizeCount - 1; }

bool eligible(const DataMatrixSize& size, int shape) {
  if (shape == kDataMatrixShapeSquare) return size.square();
  if (shape == kDataMatrixShapeRectangle) return !size.square() && !size.dmre;
  return true;
}

// The first position from `from` on whose shape fits the request; past the
// end when there is none.
int nextEligible(int from, int shape) {
  const auto sizes = dataMatrixSizes();
  while (from <= lastPosition() && !eligible(sizes[static_cast<size_t>(from)], shape)) ++from;
  return from;
}

int smallestFit(int needed) {
  const auto sizes = dataMatrixSizes();
  for (int s = 0; s <= lastPosition(); ++s)
    if (sizes[static_cast<size_t>(s)].dataCodewords >= needed) return s;
  return lastPosition();
}

DataMatrixDataCodewords failure(const char* message) {
  return {.status = kDataMatrixStatusTooLong, .message = message, .sizePosition = -1, .codewords = {}};
}

}  // namespace

DataMatrixDataCodewords encodeDataMatrixDataCodewords(const SymbolRecord& record, std::string_view data) {
  const DmEncodeOptions options{.gs1 = record.inputMode == kSymbolInputGs1, .eci = record.eciNumber};
  const std::optional<DmCodewordStream> stream = encodeDataMatrixCodewords(data, options);
  if (!stream) return failure(kStreamTooLong);
  const int count = static_cast<int>(stream->codewords.size());
  const int needed = count + static_cast<int>(stream->pending.size());

  const int shape = record.thirdOption;
  int position = nextEligible(smallestFit(needed), shape);
  if (position > lastPosition()) return failure(kSizeTooSmall);
  const bool requested = record.secondOption >= 1 && record.secondOption <= kDataMatrixSizeCount;
  if (requested) {
    const int wanted = dataMatrixOrderOfSizeIndex(record.secondOption - 1);
    if (wanted < position) return failure(kSizeTooSmall);
    position = wanted;
  }

  // The end of data may add codewords that the choice did not count; an
  // automatic choice then moves on to the next size that holds them.
  const auto sizes = dataMatrixSizes();
  for (;;) {
    const int capacity = sizes[static_cast<size_t>(position)].dataCodewords;
    std::vector<uint8_t> codewords = finishDataMatrixEncodation(*stream, data, capacity - count);
    const int finished = static_cast<int>(codewords.size());
    if (finished <= capacity) {
      padDataMatrixCodewords(codewords, capacity - finished);
      return {.status = kDataMatrixStatusOk, .message = "", .sizePosition = position, .codewords = codewords};
    }
    position = requested ? lastPosition() + 1 : nextEligible(position + 1, shape);
    if (position > lastPosition()) return failure(kFinishedTooLong);
  }
}

int buildDataMatrixSymbol(SymbolRecord& record, std::string_view data) {
  DataMatrixDataCodewords encoded = encodeDataMatrixDataCodewords(record, data);
  if (encoded.status != kDataMatrixStatusOk) {
    record.errorText = encoded.message;
    return encoded.status;
  }
  const DataMatrixSize& size = dataMatrixSizes()[static_cast<size_t>(encoded.sizePosition)];
  record.matrix = buildDataMatrixModules(size, std::move(encoded.codewords));
  record.rowCount = size.rows;
  record.columnCount = size.columns;
  return kDataMatrixStatusOk;
}

SymbolRecord makeDataMatrixRecord(const DataMatrixSymbolOptions& options) {
  SymbolRecord record;
  record.symbology = kSymbolRecordDataMatrix;
  record.inputMode = kSymbolInputGs1;
  if (options.size == kDataMatrixAutoSquare || options.size == kDataMatrixAutoRectangle) {
    record.thirdOption =
        options.size == kDataMatrixAutoSquare ? kDataMatrixShapeSquare : kDataMatrixShapeRectangle;
  } else {
    record.secondOption = options.size + 1;
  }
  if (options.utf8Flag == 0) record.eciNumber = kSymbolEciDefault;
  if (options.utf8Flag == 1) record.eciNumber = kSymbolEciUtf8;
  return record;
}

bool runDataMatrixSymbolEncoder(std::string_view data, const DataMatrixSymbolOptions& options,
                                ModuleMatrix& matrix, int& width, int& rows) {
  SymbolRecord record = makeDataMatrixRecord(options);
  if (buildDataMatrixSymbol(record, data) != kDataMatrixStatusOk) {
    width = 0;
    rows = 0;
    return false;
  }
  matrix = std::move(record.matrix);
  width = record.columnCount;
  rows = record.rowCount;
  return true;
}

}  // namespace qb::barcode
