#include "text/number_format.h"

#include <cmath>

#include "platform/numbers.h"

namespace qb::text {

namespace {

double roundToPlaces(double value, int places) {
  if (value == 0) return 0;
  double m = std::fabs(value);
  double result;
  if (places >= 0) {
    // Past 2^52 a double has no fraction left to round, and a long input text
    // would otherwise overflow the scale.
    double scale = std::pow(10.0, places);
    if (!(m * scale < 4503599627370496.0)) return value;
    result = roundUpHalf(m * scale) / scale;
  } else {
    double scale = std::pow(10.0, -places);
    result = roundUpHalf(m / scale) * scale;
  }
  return value < 0 ? -result : result;
}

void fillDecimals(std::string& text, int places) {
  size_t point = text.find('.');
  if (point == std::string::npos) {
    text += '.';
    point = text.size() - 1;
  }
  size_t have = text.size() - point - 1;
  if (have < static_cast<size_t>(places)) text.append(places - have, '0');
}

bool plainDecimal(const std::string& text) {
  size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  for (size_t i = start; i < text.size(); ++i)
    if (!(text[i] >= '0' && text[i] <= '9') && text[i] != '.') return false;
  return true;
}

void insertThousands(std::string& text) {
  if (!plainDecimal(text)) return;
  size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
  size_t point = text.find('.');
  size_t end = point == std::string::npos ? text.size() : point;
  for (size_t i = end; i > first + 3; i -= 3) text.insert(i - 3, 1, ',');
}

}  // namespace

double roundUpHalf(double magnitude) {
  double t = magnitude + 1e-12;
  double k = std::floor(t);
  if (t - k >= 0.5) k += 1;
  return k;
}

std::string formatNumber(double value, int places, bool thousands) {
  std::string text = platform::formatG(roundToPlaces(value, places), 13);
  if (places > 0) fillDecimals(text, places);
  if (thousands) insertThousands(text);
  return text;
}

std::string cutNumber(double value, int decimals, bool thousands, int inputLength) {
  std::string s = formatNumber(value, inputLength, thousands);
  size_t point = s.find('.');
  if (decimals <= 0) return point == std::string::npos ? s : s.substr(0, point);
  if (point == std::string::npos) {
    s += '.';
    point = s.size() - 1;
  }
  std::string kept = s.substr(point + 1, decimals);
  return s.substr(0, point + 1) + kept + std::string(decimals - kept.size(), '0');
}

}  // namespace qb::text
