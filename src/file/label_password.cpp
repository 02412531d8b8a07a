#include "file/label_password.h"

#include <array>
#include <cstdint>

#include "file/compressed_block.h"

namespace qb::file {

namespace {

constexpr std::string_view kCodeTable = "QuiLbaR0123456789ABCDEFGHJKMNPSTVWXYZcdefghjkmnopqrstvwxyz+-IlOU";
static_assert(kCodeTable.size() == 64);
constexpr char kFill = '=';
// A password is a few bytes; anything claiming more is not one of ours.
constexpr std::size_t kMaxPasswordLength = 64 * 1024;

std::array<int, 256> decodeTable() {
  std::array<int, 256> table{};
  table.fill(-1);
  for (std::size_t i = 0; i < kCodeTable.size(); ++i)
    table[static_cast<unsigned char>(kCodeTable[i])] = static_cast<int>(i);
  return table;
}

}  // namespace

std::string encodeLabelPassword(std::string_view password) {
  std::string block = compressBlock(password);
  if (block.empty()) return {};
  const std::size_t remainder = block.size() % 3;
  if (remainder > 0) block.append(3 - remainder, '\0');
  std::string stored;
  for (std::size_t i = 0; i < block.size(); i += 3) {
    const auto b1 = static_cast<unsigned char>(block[i]);
    const auto b2 = static_cast<unsigned char>(block[i + 1]);
    const auto b3 = static_cast<unsigned char>(block[i + 2]);
    stored += kCodeTable[b1 >> 2];
    stored += kCodeTable[((b1 & 3) << 4) | (b2 >> 4)];
    stored += kCodeTable[((b2 & 15) << 2) | (b3 >> 6)];
    stored += kCodeTable[b3 & 63];
  }
  if (remainder == 1) stored.replace(stored.size() - 2, 2, 2, kFill);
  if (remainder == 2) stored.back() = kFill;
  return stored;
}

std::optional<std::string> decodeLabelPassword(std::string_view stored) {
  if (stored.empty() || stored.size() % 4 != 0) return std::nullopt;
  static const std::array<int, 256> table = decodeTable();
  std::string text(stored);
  // Fill characters stand for zero bits; the block's own length drops them.
  if (text.back() == kFill) text.back() = kCodeTable[0];
  if (text[text.size() - 2] == kFill) text[text.size() - 2] = kCodeTable[0];
  std::string block;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const int value = table[static_cast<unsigned char>(text[i + k])];
      if (value < 0) return std::nullopt;
      group = (group << 6) | static_cast<std::uint32_t>(value);
    }
    block += static_cast<char>((group >> 16) & 0xFF);
    block += static_cast<char>((group >> 8) & 0xFF);
    block += static_cast<char>(group & 0xFF);
  }
  return uncompressBlock(block, kMaxPasswordLength);
}

}  // namespace qb::file
