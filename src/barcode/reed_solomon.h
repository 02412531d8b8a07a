#pragma once
// Systematic Reed-Solomon encoding over GF(2^m), shared by the QR Code,
// Data Matrix and Aztec encoders. Each symbology picks its own primitive
// polynomial and the exponent of the generator's first root:
//   QR Code (ISO/IEC 18004)       0x11D, first root 0
//   Data Matrix (ISO/IEC 16022)   0x12D, first root 1
//   Aztec (ISO/IEC 24778)         0x43 / 0x12D / 0x409 / 0x1069 (data), 0x13 (mode message), first root 1

#include <cstdint>
#include <span>
#include <vector>

namespace qb::barcode {

// One field and one code. Set up the field, then the code, then encode any
// number of blocks with it.
class ReedSolomonCodec {
 public:
  // polynomial: coefficient of x^i in bit i (0x11D = x^8 + x^4 + x^3 + x^2 + 1).
  // Replaces the tables; a code must be set up again afterwards.
  void initField(int32_t polynomial);
  // The generator (x + a^r)(x + a^(r+1))...(x + a^(r+n-1)) with n = checkCount >= 1.
  void initCode(int32_t checkCount, int32_t firstRoot);
  // data in transmission order (first symbol = highest degree). Clears all of
  // checks, then leaves in checks[k] the coefficient of x^k of the remainder,
  // k = 0 .. n-1: checks[n-1] is transmitted first. checks must hold n entries.
  void encode(std::span<const int32_t> data, std::span<int32_t> checks) const;

  int32_t multiply(int32_t a, int32_t b) const;

  int32_t logModulus() const { return logModulus_; }
  int32_t checkCount() const { return static_cast<int32_t>(generator_.size()) - 1; }
  // Entry e is a^e, e = 0 .. 2^m - 2.
  const std::vector<int32_t>& antilogTable() const { return antilog_; }
  // Entry x is the logarithm of x, x = 1 .. 2^m - 1 (entry 0 unused).
  const std::vector<int32_t>& logTable() const { return log_; }
  // Coefficients from the constant term up to x^n (always 1).
  const std::vector<int32_t>& generator() const { return generator_; }

 private:
  int32_t logModulus_ = 0;
  std::vector<int32_t> antilog_;
  std::vector<int32_t> log_;
  std::vector<int32_t> generator_;
  // For encoding: the antilogarithms twice over, so that a sum of two
  // logarithms needs no modulus, and the generator's coefficients as
  // logarithms (-1 for a zero coefficient).
  std::vector<int32_t> antilogTwice_;
  std::vector<int32_t> generatorLog_;
};

// Each encode sets up a codec of its own, so symbols may be encoded on several
// threads at once.

}  // namespace qb::barcode
