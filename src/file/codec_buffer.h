#pragma once
// The flat value stream shared by label files and undo snapshots: little-endian
// int32 and float32, booleans as int32, single bytes, texts and byte blocks
// as an int32 length followed by the bytes. The writer appends; the reader
// takes values at a 1-based position and never fails: past the end it yields
// zeros and empty values, and it records that it ran past the end so that a
// caller can refuse a stream that was not whole.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qb::file {

class WriteBuffer {
 public:
  void putInt(std::int32_t value);
  void putFloat(float value);
  void putBool(std::int32_t value);  // written as 1 or 0
  void putByte(std::uint8_t value);
  // A text ends at its first zero byte, as the run time's texts do.
  void putText(std::string_view text);
  void putBytes(std::string_view bytes);
  void putRaw(std::string_view bytes);

  const std::string& bytes() const { return bytes_; }
  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

class ReadBuffer {
 public:
  explicit ReadBuffer(std::string_view bytes, std::int64_t position = 1)
      : bytes_(bytes), position_(position) {}

  std::int32_t readInt();
  float readFloat();
  std::int32_t readBool();  // any non-zero value is 1
  std::uint8_t readByte();
  std::string readText();   // cut at its first zero byte
  std::string readBytes();  // whole, zero bytes included

  // 1-based position of the next byte.
  std::int64_t position() const { return position_; }
  void setPosition(std::int64_t position) { position_ = position; }
  // Bytes from the position to the end of the stream (0 when past it).
  std::int64_t remaining() const;
  // True once a read wanted bytes beyond the end of the stream or met a
  // negative length, or a caller found a count the stream cannot hold.
  bool damaged() const { return damaged_; }
  void markDamaged() { damaged_ = true; }
  std::size_t size() const { return bytes_.size(); }

 private:
  std::string_view slice(std::int64_t start, std::int64_t count);
  std::uint32_t readWord();

  std::string_view bytes_;
  std::int64_t position_;
  bool damaged_ = false;
};

}  // namespace qb::file
