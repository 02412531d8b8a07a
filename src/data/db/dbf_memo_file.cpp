#include "data/db/dbf_memo_file.h"

#include <array>

#include "data/db/query_limits.h"
#include "platform/gbk_chars.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::data::db {

namespace {

constexpr std::uint64_t kDbaseBlock = 512;    // dBASE III's block, and dBASE IV's unless it says
constexpr std::uint64_t kFoxProHeader = 512;  // the header before FoxPro's first memo block
constexpr std::size_t kMemoHead = 8;          // a memo's own head: type or mark, and length
constexpr char kDbaseIIIEnd = '\x1A';         // dBASE III ends a memo with it
constexpr std::size_t kDigitsOfABlock = 19;   // more cannot be a block of any file
constexpr std::size_t kBinaryBlockWidth = 4;  // Visual FoxPro writes the number in four bytes
constexpr std::uint32_t kFoxProText = 1;      // a memo of text (0 is a picture, 2 an object)
constexpr std::string_view kDbaseIVMark = "\xFF\xFF\x08\x00";

bool isFoxProTable(unsigned char version) {
  return version == 0x30 || version == 0x31 || version == 0x32 || version == 0xF5 || version == 0xFB;
}

bool isDbaseIVTable(unsigned char version) { return version == 0x8B || version == 0xCB; }

std::uint32_t bigEndian32(std::string_view b) {
  return std::uint32_t(std::uint8_t(b[0])) << 24 | std::uint32_t(std::uint8_t(b[1])) << 16 |
         std::uint32_t(std::uint8_t(b[2])) << 8 | std::uint32_t(std::uint8_t(b[3]));
}

std::uint32_t littleEndian32(std::string_view b) {
  return std::uint32_t(std::uint8_t(b[3])) << 24 | std::uint32_t(std::uint8_t(b[2])) << 16 |
         std::uint32_t(std::uint8_t(b[1])) << 8 | std::uint32_t(std::uint8_t(b[0]));
}

std::string translated(const char* utf8) { return text::translated(platform::gbk(utf8)); }

// A block number of ASCII digits, blanks (and NULs) around it; 0 when blank.
std::optional<std::uint64_t> digitsOf(std::string_view field) {
  while (!field.empty() && (field.front() == ' ' || field.front() == '\0')) field.remove_prefix(1);
  while (!field.empty() && (field.back() == ' ' || field.back() == '\0')) field.remove_suffix(1);
  if (field.size() > kDigitsOfABlock) return std::nullopt;
  std::uint64_t block = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    block = block * 10 + std::uint64_t(c - '0');
  }
  return block;
}

// Visual FoxPro's tables (versions 30 to 32).
bool isVisualFoxProTable(unsigned char version) { return version >= 0x30 && version <= 0x32; }

}  // namespace

void DbfMemoFile::open(const std::filesystem::path& table, unsigned char version) {
  foxPro_ = isFoxProTable(version);
  dbase4_ = isDbaseIVTable(version);
  binaryNumbers_ = isVisualFoxProTable(version);
  const char* const foxProFirst[] = {".fpt", ".FPT", ".dbt", ".DBT"};
  const char* const dbaseFirst[] = {".dbt", ".DBT", ".fpt", ".FPT"};
  std::filesystem::path file = table;
  file.replace_extension(foxPro_ ? ".fpt" : ".dbt");
  name_ = platform::fromNativePath(file.filename());
  for (const char* extension : foxPro_ ? foxProFirst : dbaseFirst) {
    std::filesystem::path candidate = table;
    candidate.replace_extension(extension);
    std::error_code error;
    // A named pipe or a folder of that name is no memo file.
    if (!std::filesystem::is_regular_file(candidate, error)) continue;
    size_ = std::filesystem::file_size(candidate, error);
    if (error) continue;
    in_.open(candidate, std::ios::binary);
    if (!in_.is_open()) continue;
    name_ = platform::fromNativePath(candidate.filename());
    foxPro_ = platform::toLowerAscii(candidate.extension().string()) == ".fpt";
    break;
  }
  if (!in_.is_open()) return;
  if (foxPro_) {
    const std::string head = bytesAt(0, kMemoHead);
    blockSize_ =
        head.size() == kMemoHead ? (std::uint64_t(std::uint8_t(head[6])) << 8 | std::uint8_t(head[7])) : 0;
  } else {
    const std::string head = bytesAt(0, 22);
    const std::uint64_t stated =
        head.size() == 22 ? (std::uint64_t(std::uint8_t(head[21])) << 8 | std::uint8_t(head[20])) : 0;
    blockSize_ = dbase4_ && stated > 0 ? stated : kDbaseBlock;
  }
}

std::string DbfMemoFile::bytesAt(std::uint64_t offset, std::uint64_t length) {
  const std::uint64_t bound = std::uint64_t(queryLimits().valueBytes) + 1;  // one past it is refused later
  if (offset >= size_) return {};
  length = std::min({length, size_ - offset, bound});
  std::string bytes(static_cast<std::size_t>(length), '\0');
  in_.clear();
  in_.seekg(static_cast<std::streamoff>(offset));
  in_.read(bytes.data(), static_cast<std::streamsize>(length));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in_.gcount(), 0)));
  return bytes;
}

std::string DbfMemoFile::outside(std::uint64_t block) const {
  return translated("备注文件“") + name_ + translated("”没有第 ") + std::to_string(block) +
         translated(" 块备注（块号或长度超出文件）");
}

std::optional<std::string> DbfMemoFile::read(std::string_view field, std::string& refusal) {
  const bool binary = binaryNumbers_ && field.size() == kBinaryBlockWidth;
  std::optional<std::uint64_t> block =
      binary ? std::optional<std::uint64_t>(littleEndian32(field)) : digitsOf(field);
  if (!block) {
    refusal = translated("备注字段的块号不是数字");
    return std::nullopt;
  }
  if (*block == 0) return std::nullopt;  // no memo
  if (!in_.is_open()) {
    refusal = translated("备注文件“") + name_ + translated("”打不开");
    return std::nullopt;
  }
  if (blockSize_ == 0 || *block > size_ / blockSize_) {
    refusal = outside(*block);
    return std::nullopt;
  }
  return foxPro_ ? readFoxPro(*block, refusal) : readDbase(*block, refusal);
}

std::optional<std::string> DbfMemoFile::readFoxPro(std::uint64_t block, std::string& refusal) {
  const std::uint64_t offset = block * blockSize_;
  const std::string head = bytesAt(offset, kMemoHead);
  if (offset < kFoxProHeader || head.size() < kMemoHead ||
      bigEndian32(std::string_view(head).substr(4)) > size_ - offset - kMemoHead) {
    refusal = outside(block);
    return std::nullopt;
  }
  // A picture or an object holds no text to print.
  if (bigEndian32(head) != kFoxProText) return std::string();
  return bytesAt(offset + kMemoHead, bigEndian32(std::string_view(head).substr(4)));
}

std::optional<std::string> DbfMemoFile::readDbase(std::uint64_t block, std::string& refusal) {
  const std::uint64_t offset = block * blockSize_;
  if (offset >= size_) {
    refusal = outside(block);
    return std::nullopt;
  }
  const std::string head = bytesAt(offset, kMemoHead);
  if (head.size() == kMemoHead && std::string_view(head).starts_with(kDbaseIVMark)) {
    // dBASE IV: the length counts the memo's head too.
    const std::uint32_t length = littleEndian32(std::string_view(head).substr(4));
    if (length < kMemoHead || length - kMemoHead > size_ - offset - kMemoHead) {
      refusal = outside(block);
      return std::nullopt;
    }
    return bytesAt(offset + kMemoHead, length - kMemoHead);
  }
  // dBASE III: up to the first end mark, or the end of the file.
  std::string memo = bytesAt(offset, size_ - offset);
  const std::size_t end = memo.find(kDbaseIIIEnd);
  if (end != std::string::npos) memo.resize(end);
  return memo;
}

}  // namespace qb::data::db
