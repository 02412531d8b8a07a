/*
 * Packs numbers and byte blocks into one string and takes them out again in the same order.
 * Integers, floats and booleans all pass through appendWord on the way out and readWord on the way
 * in. Each read cuts its bytes with slice and then advances position_ by the full width it asked
 * for, even when fewer bytes were left. The reader holds only a view, so the stream must outlive
 * it.
 */
#include "file/codec_buffer.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace qb::file {

namespace {

// Shifting fixes the byte order whatever the host uses: 0x01020304 goes out as 04 03 02 01.
void appendWord(std::string& out, std::uint32_t word) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((word >> shift) & 0xFF));
}

}  // namespace

void WriteBuffer::putInt(std::int32_t value) { appendWord(bytes_, static_cast<std::uint32_t>(value)); }

void WriteBuffer::putFloat(float value) { appendWord(bytes_, std::bit_cast<std::uint32_t>(value)); }

void WriteBuffer::putBool(std::int32_t value) { putInt(value != 0 ? 1 : 0); }

void WriteBuffer::putByte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }

void WriteBuffer::putText(std::string_view text) { putBytes(text.substr(0, text.find('\0'))); }

void WriteBuffer::putBytes(std::string_view bytes) {
  putInt(static_cast<std::int32_t>(bytes.size()));
  bytes_.append(bytes);
}

// No length is written, so the reader has to know the size by other means.
void WriteBuffer::putRaw(std::string_view bytes) { bytes_.append(bytes); }

std::int64_t ReadBuffer::remaining() const {
  const auto size = static_cast<std::int64_t>(bytes_.size());
  // With 10 bytes and position 4 this gives 7; position 11 gives 0, and a position below 1 counts
  // as 1.
  return std::max<std::int64_t>(0, size - std::max<std::int64_t>(position_, 1) + 1);
}

// The slice rule: at most `count` bytes from the 1-based start, clamped into
// the stream; shorter (or empty) when the stream ends first.
std::string_view ReadBuffer::slice(std::int64_t start, std::int64_t count) {
  const auto size = static_cast<std::int64_t>(bytes_.size());
  // The upper limit size + 1 stands for the end and gives an empty slice. In a 6-byte stream,
  // start 5 and count 4 return two bytes and set the damage flag.
  const std::int64_t first = std::clamp<std::int64_t>(start, 1, size + 1);
  const std::int64_t wanted = std::max<std::int64_t>(count, 0);
  const std::int64_t available = size - first + 1;
  if (wanted > available) damaged_ = true;
  return bytes_.substr(static_cast<std::size_t>(first - 1),
                       static_cast<std::size_t>(std::min(wanted, available)));
}

// Missing high-order bytes count as zero.
std::uint32_t ReadBuffer::readWord() {
  const std::string_view part = slice(position_, 4);
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < part.size(); ++i)
    word |= static_cast<std::uint32_t>(static_cast<unsigned char>(part[i])) << (8 * i);
  position_ += 4;
  return word;
}

std::int32_t ReadBuffer::readInt() { return static_cast<std::int32_t>(readWord()); }

float ReadBuffer::readFloat() { return std::bit_cast<float>(readWord()); }

std::int32_t ReadBuffer::readBool() { return readWord() != 0 ? 1 : 0; }

std::uint8_t ReadBuffer::readByte() {
  const std::string_view part = slice(position_, 1);
  position_ += 1;
  return part.empty() ? 0 : static_cast<std::uint8_t>(part[0]);
}

std::string ReadBuffer::readBytes() {
  const std::int32_t length = readInt();
  // slice turns a negative count into zero without setting the flag, so the mark is made here.
  if (length < 0) damaged_ = true;
  const std::string_view part = slice(position_, length);
  position_ += length;
  return std::string(part);
}

std::string ReadBuffer::readText() {
  std::string text = readBytes();
  // Only the result is cut; the position is already past the whole stored length, where the next
  // value begins.
  text.resize(std::strlen(text.c_str()));
  return text;
}

}  // namespace qb::file
