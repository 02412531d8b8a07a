#include "barcode/qr/gs1_qr_symbol.h"

#include <algorithm>

#include "barcode/qr/gs1_qr_bitstream.h"
#include "barcode/qr/gs1_qr_grid.h"
#include "barcode/qr/gs1_qr_masking.h"
#include "barcode/qr/gs1_qr_modes.h"
#include "barcode/qr/gs1_qr_tables.h"
#include "barcode/qr/shift_jis_table.h"

namespace qb::barcode {
namespace {

int fail(SymbolRecord& record, const char* message, int status) {
  record.errorText = message;
  return status;
}

// The character list: bytes as they are, or UTF-8 code points with those
// above 255 replaced by their Shift JIS codes.
int buildCharacterList(SymbolRecord& record, std::string_view bytes, QrSymbolCharacterList& characters) {
  if (record.inputMode == kSymbolInputData || record.eciNumber != kSymbolEciDefault) {
    for (char b : bytes) characters.push_back(static_cast<uint8_t>(b));
    return kQrSymbolOk;
  }
  if (const int status = decodeQrSymbolUtf8(record, bytes, characters); status != kQrSymbolOk) return status;
  for (int32_t& c : characters) {
    if (c <= 255) continue;
    const auto code = lookupShiftJis(c);
    if (!code) return fail(record, "560: Invalid character in input data", kQrSymbolInvalid);
    c = *code;
  }
  return kQrSymbolOk;
}

bool holds(int level, int version, int bits) { return 8 * gs1QrDataCodewords(level, version) >= bits; }

void finishMatrix(SymbolRecord& record, const QrSymbolGrid& grid, int size) {
  record.rowCount = record.columnCount = size;
  ModuleMatrix matrix(static_cast<size_t>(size * size), 0);
  for (size_t i = 0; i < matrix.size(); ++i) matrix[i] = grid[i] & 1;
  record.matrix = std::move(matrix);
}

}  // namespace

int decodeQrSymbolUtf8(SymbolRecord& record, std::string_view bytes, std::vector<int32_t>& codePoints) {
  const auto at = [&](size_t i) { return static_cast<int32_t>(static_cast<uint8_t>(bytes[i])); };
  codePoints.clear();
  for (size_t i = 0; i < bytes.size();) {
    const int32_t b = at(i);
    if (b >= 0x80 && b <= 0xBF) return fail(record, "240: Corrupt Unicode data", kQrSymbolInvalid);
    if (b == 0xC0 || b == 0xC1) return fail(record, "241: Overlong encoding not supported", kQrSymbolInvalid);
    if (b >= 0xF0)
      return fail(record, "242: Unicode sequences of more than 3 bytes not supported", kQrSymbolInvalid);
    const size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : 3;
    // A sequence cut short by the end of the data is as corrupt as a stray continuation byte.
    if (i + length > bytes.size()) return fail(record, "240: Corrupt Unicode data", kQrSymbolInvalid);
    if (length == 1)
      codePoints.push_back(b);
    else if (length == 2)
      codePoints.push_back((b & 0x1F) * 64 + (at(i + 1) & 0x3F));
    else
      codePoints.push_back((b & 0x0F) * 4096 + (at(i + 1) & 0x3F) * 64 + (at(i + 2) & 0x3F));
    i += length;
  }
  return kQrSymbolOk;
}

int encodeQrSymbol(SymbolRecord& record, std::string_view bytes) {
  const bool gs1 = record.inputMode == kSymbolInputGs1;
  QrSymbolCharacterList characters;
  if (const int status = buildCharacterList(record, bytes, characters); status != kQrSymbolOk) return status;
  const QrSymbolModeList modes = assignQrSymbolModes(characters, gs1);
  const auto estimate = [&](int version) {
    return estimateQrSymbolBitLength(version, modes, characters, gs1, record.eciNumber);
  };
  int est = estimate(40);
  int level = record.firstOption >= 1 && record.firstOption <= 4 ? record.firstOption : 1;
  if (est > 8 * kGs1QrLargestCapacity[static_cast<size_t>(level)])
    return fail(record, "561: Input too long for selected error correction level", kQrSymbolTooLong);
  int version = 1;
  while (!holds(level, version, est)) ++version;
  while (version > 1) {
    const int smaller = estimate(version - 1);
    if (!holds(level, version - 1, smaller)) {
      est = estimate(version);
      break;
    }
    --version;
    est = smaller;
  }
  if (record.secondOption >= 1 && record.secondOption <= 40) {
    if (record.secondOption > version) {
      version = record.secondOption;
      est = estimate(version);
    } else if (record.secondOption < version) {
      return fail(record, "569: Input too long for selected symbol size", kQrSymbolTooLong);
    }
  }
  for (int stronger = 2; stronger <= 4; ++stronger)
    if (holds(stronger, version, est)) level = std::max(level, stronger);
  const int targetCodewords = gs1QrDataCodewords(level, version);
  const auto data =
      buildQrSymbolBitStream(version, targetCodewords, modes, characters, gs1, record.eciNumber);
  const auto codewords = addQrSymbolErrorCorrection(data, version, gs1QrBlockCounts(level, version));
  const int size = gs1QrSymbolSizes(version);
  QrSymbolGrid grid(static_cast<size_t>(size * size), 0);
  setupQrSymbolGrid(grid, size, version);
  placeQrSymbolCodewords(grid, size, codewords, gs1QrTotalCodewords(version));
  if (version >= 7) placeQrSymbolVersionInformation(grid, size, version);
  const int mask = applyBestQrSymbolMask(grid, size, level, record.thirdOption);
  placeQrSymbolFormatInformation(grid, size, level, mask);
  finishMatrix(record, grid, size);
  record.errorText.clear();
  return kQrSymbolOk;
}

SymbolResult runQrSymbolEncoder(std::string_view bytes, const Gs1QrRequest& request, int& side,
                                ModuleMatrix& matrix) {
  SymbolRecord record;
  record.symbology = kSymbolRecordQrCode;
  record.inputMode = kSymbolInputGs1;
  record.eciNumber = request.utf8Flag == 0 ? kSymbolEciDefault : kSymbolEciUtf8;
  record.firstOption = request.errorLevel + 1;
  record.secondOption = request.version;
  record.thirdOption = request.mask + 1;
  // Without the UTF-8 option the bytes are GBK: read as UTF-8 they would fail
  // obscurely or turn into other characters, so such text is refused plainly.
  const bool gbkText = request.utf8Flag == 0 && std::any_of(bytes.begin(), bytes.end(), [](char c) {
                         return static_cast<uint8_t>(c) >= 0x80;
                       });
  const int status = gbkText ? fail(record, "560: Invalid character in input data", kQrSymbolInvalid)
                             : encodeQrSymbol(record, bytes);
  if (status != kQrSymbolOk) {
    side = 0;
    return {false, record.errorText};
  }
  matrix = std::move(record.matrix);
  side = record.columnCount;
  return {true, {}};
}

}  // namespace qb::barcode
