#pragma once
// The QR Code encoder behind symbology 101: a QrEncoder builds a symbol
// (QR Code model 2, ISO/IEC 18004) from a byte text with this system's own
// segmentation, version and mask rules; encoded again, it builds the next
// one as a new encoder would.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "barcode/qr/qr_tables.h"
#include "barcode/reed_solomon.h"

namespace qb::barcode {

// Segment modes, as QrEncoder::modeHint and the segment table hold them.
enum QrMode : int { kQrNumeric = 0, kQrAlphanumeric = 1, kQrByte = 2, kQrKanji = 3 };
inline constexpr int kQrModeAutomatic = -1;

struct QrEncodeRequest {
  int errorLevel = 0;               // 0 L, 1 M, 2 Q, 3 H
  int version = 0;                  // 0 = smallest that holds the data, else at least this version
  bool autoExtend = true;           // a given version too small for the data is raised instead of failing
  int mask = -1;                    // -1 = least penalty, 0 to 7 = that mask
  int modeHint = kQrModeAutomatic;  // -1 automatic, else the QrMode forced on every position
};

class QrEncoder {
 public:
  // While the symbol is built a module byte carries flags: a function
  // module, a dark one (the function flag with it), the placed data bit and
  // the masked data bit. Keeping the data bit beside the masked one lets
  // every mask be tried on one placement.
  static constexpr uint8_t kFunction = 0x20;
  static constexpr uint8_t kFunctionDark = 0x30;
  static constexpr uint8_t kDataBit = 0x02;
  static constexpr uint8_t kMaskedBit = 0x01;
  static constexpr uint8_t kDark = 0x11;  // dark in the symbol: a dark function module or a masked bit

  QrEncoder();

  int getLevel() const { return errorLevel_; }
  void setLevel(int value) { errorLevel_ = value; }
  int getVersion() const { return symbolVersion_; }
  void setVersion(int value) { symbolVersion_ = value; }
  bool getAutoExtend() const { return autoExtend_; }
  void setAutoExtend(bool value) { autoExtend_ = value; }
  int getMask() const { return maskPattern_; }
  void setMask(int value) { maskPattern_ = value; }
  int size() const { return symbolSize_; }
  void setSize(int value) { symbolSize_ = value; }
  // x the column from the left, y the row from the top, both below 177.
  uint8_t moduleAt(int x, int y) const { return modules_[index(x, y)]; }
  void setModuleAt(int x, int y, uint8_t value) { modules_[index(x, y)] = value; }

  static bool isDoubleByteChar(uint8_t first, uint8_t second);
  static int alphanumericValue(uint8_t c);
  static int doubleByteValue(int code);

  // work holds the k data codewords of a block; on return its first n bytes
  // are the block's check codewords, highest degree first.
  void computeCheckCodewords(uint8_t* work, int k, int n);

  void placeFinderPattern(int x, int y);
  void placeAlignmentPattern(int cx, int cy);
  void placeVersionInformation();
  void placeCodewords();
  void applyMask(int mask);
  void placeFormatInformation(int mask);
  // Calls place(x, y, dark) for every module of the mask's format
  // information (both copies) and for the dark module beside it.
  void forEachFormatModule(int mask, const std::function<void(int, int, bool)>& place) const;
  // The penalty of the symbol as its modules stand now.
  int countPenalty() const;
  // The mask of least penalty for the placed codewords (the lowest number
  // among equal scores), every mask tried on packed lines of the placement.
  int chooseMask() const;

  static int segmentBitLength(int mode, int length, int group);
  // The smallest version from the group of `version` up that holds the text
  // at the level, or 0; leaves that group's bit stream in the encoder.
  int chooseVersion(int version, std::string_view text);
  // Segmentation and bit stream for one version group; false after an overflow.
  bool encodeSegments(std::string_view text, int group);
  // The whole symbol; false when the text is empty, does not fit, or holds
  // characters that a forced start mode cannot encode.
  bool encode(const QrEncodeRequest& request, std::string_view text);

  static bool isNumericChar(uint8_t c);
  static bool isAlphanumericChar(uint8_t c);
  // Appends the low `count` bits of value at bit `position`; the new
  // position, or -1 when the stream is already broken or would overflow.
  int appendBits(int position, uint32_t value, int count);

  void buildMatrix();
  void placeFunctionPatterns();

  // What an encode leaves behind, for inspection.
  int segmentCount() const { return segmentCount_; }
  int segmentMode(int i) const { return segmentModes_[static_cast<size_t>(i)]; }
  int segmentLength(int i) const { return segmentLengths_[static_cast<size_t>(i)]; }
  int dataBitCount() const { return dataBitCount_; }
  const std::vector<uint8_t>& dataStream() const { return dataStream_; }
  int codewordCount() const { return codewordCount_; }
  const std::vector<uint8_t>& codewordSequence() const { return codewordSequence_; }
  void setModeHint(int value) { modeHint_ = value; }

 private:
  static size_t index(int x, int y) { return static_cast<size_t>(x) * kQrMaxSide + static_cast<size_t>(y); }
  // Clears what the symbol before left in the tables, as far as it reached.
  void clearEarlierSymbol();
  bool forcedModeAccepts(std::string_view text) const;
  void prepareSegmentTables(size_t length);
  void classifyPositions(std::string_view text);
  void mergeNumericAlphanumeric(int group);
  void absorbIntoBytes(int group);
  bool writeSegments(std::string_view text, int group);
  void writeSegment(std::string_view text, int i, int position, int group);
  void removeSegment(int k);
  void takeOver(int a, int b);
  int bitLength(int i, int group) const;
  void padDataCodewords(int dataCodewords);
  void interleaveBlocks(int dataCodewords);
  bool isFunction(int x, int y) const;
  void setFunctionModule(int x, int y, bool dark);

  int errorLevel_ = 0;
  int symbolVersion_ = 0;
  bool autoExtend_ = false;
  int maskPattern_ = 0;
  int symbolSize_ = 0;
  std::vector<uint8_t> modules_;
  int dataBitCount_ = 0;
  std::vector<uint8_t> dataStream_;
  size_t streamBytesReached_ = 0;  // dataStream_ bytes written since it was last cleared
  int segmentCount_ = 0;
  std::vector<uint8_t> segmentModes_;
  std::vector<int32_t> segmentLengths_;
  size_t segmentsReached_ = 0;  // segment table entries the texts so far could reach
  int codewordCount_ = 0;
  std::vector<uint8_t> codewordSequence_;
  std::vector<uint8_t> checkWork_;
  int modeHint_ = kQrModeAutomatic;
  ReedSolomonCodec codec_;
};

}  // namespace qb::barcode
