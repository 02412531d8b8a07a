/*
 * Computes Reed-Solomon check symbols over a binary field through logarithm tables. initField
 * builds the tables and drops the generator, so initCode must follow it before encode, and again
 * after each change of field. encode only reads this state and keeps its shift register in the
 * caller's checks.
 */
#include "barcode/reed_solomon.h"

#include <algorithm>
#include <cassert>

namespace qb::barcode {

void ReedSolomonCodec::initField(int32_t polynomial) {
  int32_t bits = 0;
  for (int64_t probe = 1; probe <= polynomial; probe <<= 1) ++bits;
  const int32_t degree = bits - 1;
  const int32_t topBit = 1 << degree;
  logModulus_ = topBit - 1;
  antilog_.assign(static_cast<size_t>(logModulus_), 0);
  log_.assign(static_cast<size_t>(logModulus_) + 1, 0);
  int32_t p = 1;
  for (int32_t e = 0; e < logModulus_; ++e) {
    antilog_[static_cast<size_t>(e)] = p;
    log_[static_cast<size_t>(p)] = e;
    p <<= 1;
    // Brings the doubled value back below the top bit; with polynomial 19, 8 becomes 16 ^ 19 = 3.
    if (p & topBit) p ^= polynomial;
  }
  // Two logarithms add up to at most 2 * logModulus_ - 2, so the doubled table lets encode skip
  // the modulo.
  antilogTwice_ = antilog_;
  antilogTwice_.insert(antilogTwice_.end(), antilog_.begin(), antilog_.end());
  generator_.clear();
  generatorLog_.clear();
}

int32_t ReedSolomonCodec::multiply(int32_t a, int32_t b) const {
  if (a == 0 || b == 0) return 0;
  return antilog_[static_cast<size_t>((log_[static_cast<size_t>(a)] + log_[static_cast<size_t>(b)]) %
                                      logModulus_)];
}

void ReedSolomonCodec::initCode(int32_t checkCount, int32_t firstRoot) {
  assert(checkCount >= 1 && logModulus_ > 0);
  auto times = [this](int32_t value, int32_t exponent) {
    return antilog_[static_cast<size_t>((log_[static_cast<size_t>(value)] + exponent) % logModulus_)];
  };
  generator_.assign(static_cast<size_t>(checkCount) + 1, 0);
  generator_[0] = 1;
  int32_t root = firstRoot % logModulus_;
  // Multiplies the polynomial by (x + a^root) once per check symbol.
  for (size_t i = 1; i <= static_cast<size_t>(checkCount); ++i) {
    generator_[i] = 1;
    // Runs downwards because generator_[k - 1] must still be the old coefficient. With field
    // polynomial 19, roots 2 and 4 give x^2 + 6x + 8, stored lowest power first.
    for (size_t k = i - 1; k >= 1; --k) {
      if (generator_[k] != 0) generator_[k] = times(generator_[k], root);
      generator_[k] ^= generator_[k - 1];
    }
    generator_[0] = times(generator_[0], root);
    root = (root + 1) % logModulus_;
  }
  generatorLog_.resize(generator_.size());
  // A zero coefficient has no logarithm, and log_[0] holds 0 just like the logarithm of 1, so -1
  // marks it.
  for (size_t k = 0; k < generator_.size(); ++k)
    generatorLog_[k] = generator_[k] == 0 ? -1 : log_[static_cast<size_t>(generator_[k])];
}

void ReedSolomonCodec::encode(std::span<const int32_t> data, std::span<int32_t> checks) const {
  const size_t n = generator_.size() - 1;
  assert(!generator_.empty() && checks.size() >= n);
  std::fill(checks.begin(), checks.end(), 0);
  // Division of data(x) * x^n by the generator in a shift register; each
  // product is the antilogarithm of the sum of the factors' logarithms.
  const auto times = [this](int32_t feedbackLog, size_t k) {
    const int32_t g = generatorLog_[k];
    return g < 0 ? 0 : antilogTwice_[static_cast<size_t>(feedbackLog + g)];
  };
  for (int32_t d : data) {
    const int32_t feedback = checks[n - 1] ^ d;
    if (feedback == 0) {
      for (size_t k = n - 1; k >= 1; --k) checks[k] = checks[k - 1];
      checks[0] = 0;
      continue;
    }
    const int32_t feedbackLog = log_[static_cast<size_t>(feedback)];
    // Going down, each step reads its lower neighbour before that is overwritten.
    for (size_t k = n - 1; k >= 1; --k) checks[k] = checks[k - 1] ^ times(feedbackLog, k);
    checks[0] = times(feedbackLog, 0);
  }
}

}  // namespace qb::barcode
