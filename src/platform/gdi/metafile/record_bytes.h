/*
 * Collects bytes in a growing buffer, low byte first whatever the host's order. Writers append a
 * field at a time, and go back with the patch calls to fill in sizes known only once a record is
 * complete.
 */
#pragma once
// Little-endian record building for the metafile writers.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/gdi/geometry/geometry.h"

namespace qb::platform::gdi {

class RecordBytes {
 public:
  void u8(uint8_t v) { data_.push_back(v); }
  void u16(uint32_t v) {
    data_.push_back(v & 0xFF);
    data_.push_back((v >> 8) & 0xFF);
  }
  // Keeps the low 16 bits: -1 becomes 0xFFFF, and 70000 would wrap to 4464, so ranges are the
  // caller's to check.
  void i16(int32_t v) { u16(static_cast<uint32_t>(v) & 0xFFFF); }
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) data_.push_back((v >> (8 * i)) & 0xFF);
  }
  void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
  void f32(float v);
  void point(Point p) {
    i32(p.x);
    i32(p.y);
  }
  void rect(const Rect& r) {
    i32(r.left);
    i32(r.top);
    i32(r.right);
    i32(r.bottom);
  }
  void bytes(const std::vector<uint8_t>& b) { data_.insert(data_.end(), b.begin(), b.end()); }
  void bytes(std::string_view b) { data_.insert(data_.end(), b.begin(), b.end()); }
  void padTo(size_t multiple) {
    while (data_.size() % multiple) data_.push_back(0);
  }
  // Overwrites four bytes that must already have been appended; nothing is checked or grown here.
  void patch32(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) data_[at + i] = (v >> (8 * i)) & 0xFF;
  }
  void patch16(size_t at, uint32_t v) {
    data_[at] = v & 0xFF;
    data_[at + 1] = (v >> 8) & 0xFF;
  }
  size_t size() const { return data_.size(); }
  const std::vector<uint8_t>& data() const { return data_; }
  // Moves the buffer out, so this is the last use of a builder.
  std::vector<uint8_t> take() { return std::move(data_); }

 private:
  std::vector<uint8_t> data_;
};

// A BITMAPINFO and rows of an 8 × 8 monochrome pattern: entry 0 the gap
// colour, entry 1 the line colour.
std::vector<uint8_t> hatchPatternDib(int hatchIndex, uint32_t lineColor, uint32_t gapColor, size_t* infoSize);

}  // namespace qb::platform::gdi
