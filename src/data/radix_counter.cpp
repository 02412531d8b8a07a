#include "data/radix_counter.h"

#include <iterator>
#include <utility>

#include "platform/gbk_chars.h"

namespace qb::data {

namespace {

bool hasZeroDigit(const RadixCounter& c) { return !c.digits.empty() && c.digits.front() == "0"; }

std::string joined(const std::vector<std::string>& characters, size_t from, size_t to) {
  std::string text;
  for (size_t k = from; k < to; ++k) text += characters[k];
  return text;
}

}  // namespace

const char* radixAlphabet(int radixCode) {
  switch (radixCode) {
    case 10:
      return "0123456789";
    case 16:
      return "0123456789ABCDEF";
    case 26:
      return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    case 32:
      return "0123456789ABCDEFGHJKMNPRSTUVWXYZ";
    case 34:
      return "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    case 36:
      return "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    case 320:
      return "0123456789ABCDEFGHJKLMNPRSTVWXYZ";
    default:
      return nullptr;
  }
}

std::vector<std::string> splitCharacters(std::string_view gbk) {
  std::vector<std::string> out;
  for (size_t p = 0; p < gbk.size();) {
    size_t width = platform::characterLength(gbk, p);
    if (p + width > gbk.size()) break;
    out.emplace_back(gbk.substr(p, width));
    p += width;
  }
  return out;
}

bool counterInit(RadixCounter& c, std::string_view startText, int radixCode, std::string& alphabet) {
  if (c.initialised) return true;
  c.startText = std::string(startText);
  if (const char* builtIn = radixAlphabet(radixCode)) alphabet = builtIn;

  std::vector<std::string> alphabetCharacters = splitCharacters(alphabet);
  std::map<std::string, std::int32_t> table;
  for (size_t i = 0; i < alphabetCharacters.size(); ++i)
    table[alphabetCharacters[i]] = static_cast<int>(i) + 1;
  std::vector<std::string> characters = splitCharacters(startText);
  if (characters.empty() || table.count(characters.back()) == 0) return false;
  if (alphabetCharacters.size() < 2 && alphabetCharacters.front() == "0") return false;

  size_t firstDigit = 0;
  for (size_t i = characters.size(); i > 0; --i) {
    if (table.count(characters[i - 1]) == 0) {
      firstDigit = i;
      c.prefix = joined(characters, 0, i);
      break;
    }
  }
  const size_t digitCount = characters.size() - firstDigit;
  size_t zeros = 0;
  if (digitCount > 1)
    while (zeros < digitCount && characters[firstDigit + zeros] == "0") ++zeros;
  if (zeros == digitCount) zeros = 0;
  c.leadingZeros = static_cast<std::int32_t>(zeros);
  c.digitPart = joined(characters, firstDigit + zeros, characters.size());

  c.digitTable = std::move(table);
  c.digits = std::move(alphabetCharacters);
  c.startValue = counterValueOf(counterFromDigits(c, c.digitPart));
  c.initialised = 1;
  return true;
}

void counterReset(RadixCounter& c) { c = RadixCounter(); }

BigInteger bigIntegerOf(const document::CounterValue& value) {
  const std::vector<std::uint64_t>& limbs = value.magnitude();
  if (limbs.empty()) return 0;  // import_bits takes no empty range
  BigInteger big = 0;
  boost::multiprecision::import_bits(big, limbs.begin(), limbs.end(), 64, false);
  return value.negative() ? BigInteger(-big) : big;
}

document::CounterValue counterValueOf(const BigInteger& value) {
  std::vector<std::uint64_t> limbs;
  const BigInteger magnitude = boost::multiprecision::abs(value);
  boost::multiprecision::export_bits(magnitude, std::back_inserter(limbs), 64, false);
  return {value < 0, std::move(limbs)};
}

BigInteger counterFromDigits(const RadixCounter& c, std::string_view digitText) {
  const BigInteger k = static_cast<long>(c.digits.size());
  const int offset = hasZeroDigit(c) ? 1 : 0;
  BigInteger value = 0;
  for (const std::string& character : splitCharacters(digitText)) {
    auto found = c.digitTable.find(character);
    int digit = found == c.digitTable.end() ? 0 : found->second - offset;
    value = value * k + digit;
  }
  return value;
}

std::string counterToDigits(const RadixCounter& c, const BigInteger& value) {
  if (value < 0) return "-1";
  if (c.digits.empty()) return {};
  const long k = static_cast<long>(c.digits.size());
  std::vector<const std::string*> reversed;
  BigInteger v = value;
  auto nextRemainder = [&] {
    long r = static_cast<long>(v % k);
    v /= k;
    return r;
  };
  if (hasZeroDigit(c)) {
    do reversed.push_back(&c.digits[nextRemainder()]);
    while (v > 0);
  } else {
    // Bijective numeral of value + 1: the lowest digit carries the value 0.
    reversed.push_back(&c.digits[nextRemainder()]);
    while (v > 0) {
      long r = nextRemainder();
      if (r == 0) {
        reversed.push_back(&c.digits[k - 1]);
        v -= 1;
      } else {
        reversed.push_back(&c.digits[r - 1]);
      }
    }
  }
  std::string text;
  for (auto it = reversed.rbegin(); it != reversed.rend(); ++it) text += **it;
  return text;
}

namespace {

// The value at n; `digits` receives the digit text before padding and prefix.
std::string valueWithDigits(const RadixCounter& c, int64_t n, std::string* digits) {
  if (!c.initialised) return c.startText;
  BigInteger v = bigIntegerOf(c.startValue) + n;
  if (!hasZeroDigit(c)) v -= 1;
  std::string r = counterToDigits(c, v);
  *digits = r;
  if (r == "-1") return r;
  const int width = platform::countCharacters(c.digitPart) + c.leadingZeros;
  const int have = platform::countCharacters(r);
  if (have < width) r.insert(0, static_cast<size_t>(width - have), '0');
  return c.prefix + r;
}

}  // namespace

std::string counterValueAt(const RadixCounter& c, int64_t n) {
  std::string digits;
  return valueWithDigits(c, n, &digits);
}

std::string counterStep(RadixCounter& c, int64_t n) {
  std::string digits = c.lastResult;
  std::string value = valueWithDigits(c, n, &digits);
  c.lastResult = digits;
  return value;
}

}  // namespace qb::data
