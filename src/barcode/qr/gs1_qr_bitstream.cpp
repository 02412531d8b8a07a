#include "barcode/qr/gs1_qr_bitstream.h"

#include <algorithm>

#include "barcode/qr/gs1_qr_tables.h"
#include "barcode/qr/qr_encoder.h"
#include "barcode/reed_solomon.h"

namespace qb::barcode {
namespace {

constexpr std::string_view kAlphanumericSet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
constexpr std::string_view kDigits = "0123456789";
constexpr int32_t kPercentValue = 38;

void appendEci(int eciNumber, std::string& stream) {
  appendQrSymbolBits(0b0111, 4, stream);
  if (eciNumber <= 127)
    appendQrSymbolBits(eciNumber, 8, stream);
  else if (eciNumber <= 16383)
    appendQrSymbolBits(eciNumber + 0x8000, 16, stream);
  else
    appendQrSymbolBits(0xC00000 + eciNumber, 24, stream);
}

void appendNumeric(const QrSymbolCharacterList& characters, int start, int run, std::string& stream) {
  for (int k = 0; k < run; k += 3) {
    const int digits = run - k >= 3 ? 3 : run - k;
    int value = 0;
    for (int d = 0; d < digits; ++d)
      value = value * 10 + indexInCharacterSet(kDigits, characters[static_cast<size_t>(start + k + d)]);
    appendQrSymbolBits(value, digits == 3 ? 10 : digits == 2 ? 7 : 4, stream);
  }
}

// In GS1 data FNC1 is written as "%" and a literal "%" as "%%".
std::vector<int32_t> alphanumericValues(const QrSymbolCharacterList& characters, int start, int run,
                                        bool gs1) {
  std::vector<int32_t> values;
  for (int k = start; k < start + run; ++k) {
    const int32_t c = characters[static_cast<size_t>(k)];
    if (gs1 && c == kQrSymbolFnc1) {
      values.push_back(kPercentValue);
    } else {
      values.push_back(indexInCharacterSet(kAlphanumericSet, c));
      if (gs1 && c == '%') values.push_back(kPercentValue);
    }
  }
  return values;
}

void appendAlphanumeric(const std::vector<int32_t>& values, std::string& stream) {
  for (size_t k = 0; k < values.size(); k += 2) {
    if (k + 1 < values.size())
      appendQrSymbolBits(45 * values[k] + values[k + 1], 11, stream);
    else
      appendQrSymbolBits(values[k], 6, stream);
  }
}

void appendSegment(int version, int32_t mode, const QrSymbolCharacterList& characters, int start, int run,
                   bool gs1, std::string& stream) {
  static constexpr int32_t kIndicator[] = {0b1000, 0b0100, 0b0010};  // Kanji, byte, alphanumeric
  appendQrSymbolBits(mode == kQrSymbolNumeric ? 0b0001 : kIndicator[mode], 4, stream);
  const int width = qrSymbolCountWidth(mode, version);
  if (mode == kQrSymbolAlphanumeric) {
    const auto values = alphanumericValues(characters, start, run, gs1);
    appendQrSymbolBits(static_cast<int32_t>(values.size()), width, stream);
    appendAlphanumeric(values, stream);
    return;
  }
  appendQrSymbolBits(run, width, stream);
  if (mode == kQrSymbolNumeric) {
    appendNumeric(characters, start, run, stream);
    return;
  }
  for (int k = start; k < start + run; ++k) {
    const int32_t c = characters[static_cast<size_t>(k)];
    if (mode == kQrSymbolKanji)
      appendQrSymbolBits(QrEncoder::doubleByteValue(c), 13, stream);
    else
      appendQrSymbolBits(gs1 && c == kQrSymbolFnc1 ? 0x1D : c, 8, stream);
  }
}

}  // namespace

void appendQrSymbolBits(int32_t value, int count, std::string& stream) {
  for (int bit = count - 1; bit >= 0; --bit) stream.push_back((value >> bit) & 1 ? '1' : '0');
}

int indexInCharacterSet(std::string_view set, int32_t character) {
  const size_t at = character >= 0 && character <= 255 ? set.find(static_cast<char>(character)) : set.npos;
  return at == set.npos ? -1 : static_cast<int>(at);
}

std::vector<int32_t> buildQrSymbolBitStream(int version, int dataCodewords, const QrSymbolModeList& modes,
                                            const QrSymbolCharacterList& characters, bool gs1,
                                            int eciNumber) {
  std::string stream;
  if (gs1) appendQrSymbolBits(0b0101, 4, stream);
  if (eciNumber != 3) appendEci(eciNumber, stream);
  const int n = static_cast<int>(modes.size());
  for (int i = 0; i < n;) {
    const int run = countQrSymbolModeRun(i, modes);
    appendSegment(version, modes[static_cast<size_t>(i)], characters, i, run, gs1, stream);
    i += run;
  }
  stream += "0000";
  while (stream.size() % 8 != 0) stream.push_back('0');
  std::vector<int32_t> codewords(static_cast<size_t>(dataCodewords));
  const size_t fromStream = std::min(codewords.size(), stream.size() / 8);
  for (size_t k = 0; k < fromStream; ++k)
    for (size_t b = 0; b < 8; ++b) codewords[k] = codewords[k] * 2 + (stream[8 * k + b] == '1');
  for (size_t k = fromStream; k < codewords.size(); ++k) codewords[k] = (k - fromStream) % 2 == 0 ? 236 : 17;
  return codewords;
}

std::vector<int32_t> addQrSymbolErrorCorrection(const std::vector<int32_t>& data, int version,
                                                int blockCount) {
  const int dataCount = static_cast<int>(data.size());
  const int total = gs1QrTotalCodewords(version);
  const int checksPerBlock = (total - dataCount) / blockCount;
  const int shortData = dataCount / blockCount;
  const int longBlocks = dataCount % blockCount;
  const int firstLong = blockCount - longBlocks;
  ReedSolomonCodec codec;
  codec.initField(0x11D);
  codec.initCode(checksPerBlock, 0);
  std::vector<int32_t> out(static_cast<size_t>(total));
  std::vector<int32_t> checks(static_cast<size_t>(checksPerBlock));
  int next = 0;
  for (int i = 0; i < blockCount; ++i) {
    const int length = shortData + (i >= firstLong ? 1 : 0);
    const std::span<const int32_t> block(data.data() + next, static_cast<size_t>(length));
    codec.encode(block, checks);
    for (int k = 0; k < shortData; ++k)
      out[static_cast<size_t>(k * blockCount + i)] = block[static_cast<size_t>(k)];
    if (i >= firstLong) out[static_cast<size_t>(shortData * blockCount + i - firstLong)] = block.back();
    for (int k = 0; k < checksPerBlock; ++k)
      out[static_cast<size_t>(dataCount + k * blockCount + i)] =
          checks[static_cast<size_t>(checksPerBlock - 1 - k)];
    next += length;
  }
  return out;
}

}  // namespace qb::barcode
