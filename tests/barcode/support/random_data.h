#pragma once
// Random test data of the kinds the two-dimensional encoders meet, from a
// fixed seed so that every run sees the same cases.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace qb::test {

class RandomData {
 public:
  explicit RandomData(uint32_t seed) : random_(seed) {}

  int below(int n);
  std::string from(std::string_view alphabet, int length);
  std::string ascii(int length);   // bytes 0 to 127
  std::string binary(int length);  // bytes 0 to 255
  // GB2312 Chinese characters as GBK bytes, a digit now and then.
  std::string gbk(int characters);
  // Element strings: fixed-length identifiers run on, variable ones end
  // in the separator '['.
  std::string gs1(int elements);
  // Text that draws encoders into their special modes (X12, EDIFACT, C40,
  // Text; Aztec's Punct pairs, Digit and Mixed) with an odd byte now and
  // then, inside groups as well as between them.
  std::string punctuated(int length);

 private:
  std::mt19937 random_;
};

}  // namespace qb::test
