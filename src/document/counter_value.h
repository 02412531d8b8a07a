#pragma once
// An integer of any size, as the serial counters of the records keep their
// values. The records only hold, copy and compare it; the counting is done
// by the variable-data code on Boost.Multiprecision (data/radix_counter.h),
// which converts at its edges, so that the many files that include the
// records do not parse that library.

#include <cstdint>
#include <vector>

namespace qb::document {

class CounterValue {
 public:
  CounterValue() = default;
  // Implicit, as the records' defaults are written (`= 0`, `= 1`).
  CounterValue(std::int64_t value);  // NOLINT(google-explicit-constructor)
  // From a sign and a magnitude in 64-bit limbs, the lowest first.
  CounterValue(bool negative, std::vector<std::uint64_t> magnitude);

  bool negative() const { return negative_; }
  const std::vector<std::uint64_t>& magnitude() const { return magnitude_; }

  // Kept in one form (no high zero limbs, zero never negative), so that
  // equal values compare equal member by member.
  bool operator==(const CounterValue&) const = default;

 private:
  void normalise();

  bool negative_ = false;
  std::vector<std::uint64_t> magnitude_;
};

}  // namespace qb::document
