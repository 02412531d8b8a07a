/*
 * Takes a text to its final codeword sequence and then has the matrix built. Choosing the version
 * leaves the segments' bit stream in dataStream_; that stream is padded to the version's capacity,
 * cut into blocks, and interleaved with the check codewords. The working tables are allocated once
 * at their largest size, and most are cleared only as far as the last symbol reached, so the
 * counters recording that reach must stay true.
 */
#include "barcode/qr/qr_encoder.h"

#include <algorithm>
#include <array>

#include "barcode/qr/qr_tables.h"

namespace qb::barcode {
namespace {

constexpr int32_t kQrFieldPolynomial = 0x11D;
constexpr uint8_t kPadCodewords[2] = {0xEC, 0x11};

}  // namespace

QrEncoder::QrEncoder()
    : modules_(static_cast<size_t>(kQrMaxSide) * kQrMaxSide),
      dataStream_(kQrMaxDataCodewords),
      segmentModes_(kQrMaxDataCodewords),
      segmentLengths_(kQrMaxDataCodewords),
      codewordSequence_(kQrMaxCodewords),
      checkWork_(kQrMaxBlockCodewords) {
  codec_.initField(kQrFieldPolynomial);
}

// The codec is set up again only when n changes, so successive blocks with equally many check
// codewords share one generator.
void QrEncoder::computeCheckCodewords(uint8_t* work, int k, int n) {
  // ISO/IEC 18004 generators have their first root at a^0.
  if (codec_.checkCount() != n) codec_.initCode(n, 0);
  std::array<int32_t, kQrMaxBlockCodewords> data{};
  std::array<int32_t, kQrMaxBlockCodewords> checks{};
  std::copy(work, work + k, data.begin());
  codec_.encode({data.data(), static_cast<size_t>(k)}, {checks.data(), static_cast<size_t>(n)});
  // The codec hands back the lowest degree first, so the order is reversed here; the data
  // codewords in work are overwritten.
  for (int j = 0; j < n; ++j) work[j] = static_cast<uint8_t>(checks[static_cast<size_t>(n - 1 - j)]);
}

void QrEncoder::clearEarlierSymbol() {
  // A module (x, y) lies at x * kQrMaxSide + y: the symbol's columns are the
  // front of the table.
  std::fill_n(modules_.begin(), static_cast<size_t>(symbolSize_) * kQrMaxSide, uint8_t{0});
  std::fill_n(dataStream_.begin(), streamBytesReached_, uint8_t{0});
  streamBytesReached_ = 0;
  std::fill_n(segmentModes_.begin(), segmentsReached_, uint8_t{0});
  std::fill_n(segmentLengths_.begin(), segmentsReached_, 0);
  segmentsReached_ = 0;
  std::fill_n(codewordSequence_.begin(), codewordCount_, uint8_t{0});
  std::fill(checkWork_.begin(), checkWork_.end(), uint8_t{0});
  // These go to zero last because symbolSize_ and codewordCount_ bound the clearing above.
  symbolVersion_ = symbolSize_ = dataBitCount_ = segmentCount_ = codewordCount_ = 0;
}

bool QrEncoder::encode(const QrEncodeRequest& request, std::string_view text) {
  if (text.empty()) return false;
  clearEarlierSymbol();
  errorLevel_ = request.errorLevel;
  maskPattern_ = request.mask;
  modeHint_ = request.modeHint;
  // A forced mode is kept only for characters it can carry: anything else
  // would be read back as different text.
  if (!forcedModeAccepts(text)) return false;
  const int chosen = chooseVersion(request.version, text);
  if (chosen == 0) return false;
  if (request.version == 0) {
    symbolVersion_ = chosen;
  } else if (chosen <= request.version) {
    // chosen comes from the request's version group or a later one, so here both lie in the same
    // group and the stream already written stays right. With 5 requested and 3 sufficient, the
    // symbol is version 5.
    symbolVersion_ = request.version;
  } else if (request.autoExtend) {
    symbolVersion_ = chosen;
  } else {
    return false;
  }
  const int dataCodewords =
      qrVersionTable[static_cast<size_t>(symbolVersion_)].dataCodewords[static_cast<size_t>(errorLevel_)];
  padDataCodewords(dataCodewords);
  interleaveBlocks(dataCodewords);
  symbolSize_ = 4 * symbolVersion_ + 17;
  buildMatrix();
  return true;
}

void QrEncoder::padDataCodewords(int dataCodewords) {
  // Up to four zero bits, fewer when the data nearly fill the symbol: 19 codewords hold 152 bits,
  // so after 150 only two are added.
  const int terminator = std::min(4, 8 * dataCodewords - dataBitCount_);
  if (terminator > 0) dataBitCount_ = appendBits(dataBitCount_, 0, terminator);
  int pad = 0;
  // Rounding up keeps a partly filled last byte; the two pad values alternate after it.
  for (int i = (dataBitCount_ + 7) / 8; i < dataCodewords; ++i, pad ^= 1)
    dataStream_[static_cast<size_t>(i)] = kPadCodewords[pad];
  // Pad bytes bypass appendBits, so the reach is raised here; otherwise the next clearing could
  // leave some behind.
  streamBytesReached_ = std::max(streamBytesReached_, static_cast<size_t>(dataCodewords));
}

void QrEncoder::interleaveBlocks(int dataCodewords) {
  const auto& info = qrVersionTable[static_cast<size_t>(symbolVersion_)];
  const auto level = static_cast<size_t>(errorLevel_);
  const QrBlockGroup& first = info.firstGroup[level];
  const QrBlockGroup& second = info.secondGroup[level];
  codewordCount_ = info.totalCodewords;
  std::fill_n(codewordSequence_.begin(), codewordCount_, uint8_t{0});
  const int blocks = first.blockCount + second.blockCount;
  int next = 0;  // the first data codeword of the current block
  for (int i = 0; i < blocks; ++i) {
    const bool inFirst = i < first.blockCount;
    const QrBlockGroup& group = inFirst ? first : second;
    const int k = group.dataCodewordsPerBlock;
    const int n = group.codewordsPerBlock - k;
    for (int j = 0; j < k; ++j) {
      // Codeword j of every block comes before codeword j + 1 of any. Blocks of the second group
      // are one codeword longer, and those extras close the data part. With two blocks of 15 and
      // two of 16, j = 1 of block 2 lands at 6, and j = 15 of blocks 2 and 3 at 60 and 61.
      const int position = j < first.dataCodewordsPerBlock
                               ? blocks * j + i
                               : blocks * first.dataCodewordsPerBlock + (i - first.blockCount);
      codewordSequence_[static_cast<size_t>(position)] = dataStream_[static_cast<size_t>(next + j)];
    }
    std::fill(checkWork_.begin(), checkWork_.end(), uint8_t{0});
    std::copy_n(dataStream_.begin() + next, k, checkWork_.begin());
    computeCheckCodewords(checkWork_.data(), k, n);
    // Check codewords start after all the data and interleave without a special case, which relies
    // on n being equal in both groups.
    for (int j = 0; j < n; ++j)
      codewordSequence_[static_cast<size_t>(dataCodewords + blocks * j + i)] =
          checkWork_[static_cast<size_t>(j)];
    next += k;
  }
}

}  // namespace qb::barcode
