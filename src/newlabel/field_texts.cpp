#include "newlabel/field_texts.h"

#include "platform/numbers.h"

namespace qb::newlabel {
namespace {

// Counts read from a box are compared with this much slack below 1.
constexpr double kCountSlack = 1e-7;

// Zero in either sign shows as "0.00".
double unsignedZero(double value) { return value == 0.0 ? 0.0 : value; }

}  // namespace

double boxNumber(const std::string& text) { return platform::leadingNumber(text); }

float boxLength(const std::string& text) { return static_cast<float>(boxNumber(text)); }

std::int32_t boxCount(const std::string& text) { return platform::truncToInt(boxNumber(text)); }

std::string lengthText(double value) {
  return platform::formatFixed(unsignedZero(platform::roundHalfAway(value, 2)), 2);
}

std::string countText(double value) {
  return platform::formatFixed(unsignedZero(platform::roundHalfAway(value, 0)), 0);
}

std::string steppedLength(const std::string& text, bool up) {
  return lengthText(boxNumber(text) + (up ? 1 : -1));
}

std::string steppedCount(const std::string& text, int step) {
  return atLeastOne(countText(boxNumber(text) + step));
}

std::string atLeastOne(const std::string& text) { return boxNumber(text) < 1.0 - kCountSlack ? "1" : text; }

}  // namespace qb::newlabel
