#include "support/gs1_samples.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "barcode/gs1/gs1_character_sets.h"
#include "barcode/gs1/gs1_dictionary.h"
#include "barcode/linear/check_digits.h"

namespace qb::test {

using barcode::Gs1Charset;
using barcode::Gs1Component;
using barcode::Gs1Linter;

namespace {

bool has(const Gs1Component& c, Gs1Linter linter) {
  return std::find(std::begin(c.linters), std::end(c.linters), linter) != std::end(c.linters);
}

// Characters of the set, digits first (a company prefix where one is asked).
std::string filler(Gs1Charset charset, size_t length) {
  std::string_view cycle = "1234567890";
  switch (charset) {
    case Gs1Charset::Numeric:
      break;
    case Gs1Charset::Cset82:
      cycle = "1234ABCDEFGHabcdefgh-_.:;()0123456789";
      break;
    case Gs1Charset::Cset39:
      cycle = "1234ABCDEFGH-/#0123456789";
      break;
    case Gs1Charset::Cset64:
      cycle = "1234AbCdEfGh-_0123456789";
      break;
  }
  std::string text;
  for (size_t i = 0; i < length; ++i) text += cycle[i % cycle.size()];
  return text;
}

// The value a linter that asks for particular content takes.
std::optional<std::string> content(Gs1Linter linter) {
  switch (linter) {
    case Gs1Linter::Yymmd0:
    case Gs1Linter::Yymmdd:
      return "260131";
    case Gs1Linter::Yyyymmdd:
      return "20260131";
    case Gs1Linter::Hh:
      return "12";
    case Gs1Linter::Mi:
      return "30";
    case Gs1Linter::Ss:
      return "45";
    case Gs1Linter::Hhmi:
      return "2359";
    case Gs1Linter::Iso3166:
    case Gs1Linter::Iso4217:
      return "156";
    case Gs1Linter::Iso3166999:
      return "999";
    case Gs1Linter::Iso3166alpha2:
      return "CN";
    case Gs1Linter::Iban:
      return "GB82WEST12345698765432";
    case Gs1Linter::Yesno:
    case Gs1Linter::Winding:
    case Gs1Linter::Iso5218:
      return "1";
    case Gs1Linter::Zero:
      return "0";
    case Gs1Linter::Pieceoftotal:
      return "0102";
    case Gs1Linter::Posinseqslash:
      return "1/2";
    case Gs1Linter::Latitude:
      return "1800000000";
    case Gs1Linter::Longitude:
      return "3600000000";
    case Gs1Linter::Importeridx:
      return "_";
    case Gs1Linter::Mediatype:
      return "10";
    case Gs1Linter::Packagetype:
      return "BX";
    case Gs1Linter::Couponcode:
      return "012345612345611110123";
    case Gs1Linter::Couponposoffer:
      return "001234561234560123456";
    case Gs1Linter::Hyphen:
      return "-";
    default:
      return std::nullopt;
  }
}

// The component's check digit or pair made right for what precedes it.
std::string withCheck(const Gs1Component& c, std::string text) {
  if (has(c, Gs1Linter::Csum) && !text.empty()) {
    text.back() = barcode::computeMod10CheckDigit(std::string_view(text).substr(0, text.size() - 1))[0];
  } else if (has(c, Gs1Linter::Csumalpha) && text.size() > 2) {
    text.replace(text.size() - 2, 2,
                 barcode::gs1CheckCharacterPair(std::string_view(text).substr(0, text.size() - 2)));
  }
  return text;
}

std::string validComponent(const Gs1Component& c) {
  for (Gs1Linter linter : c.linters)
    if (auto value = content(linter)) return *value;
  return withCheck(c, filler(c.charset, c.high));
}

constexpr int kPairSearch = 10000;
constexpr size_t kPairSearchDigits = 4;

// A text of the component's set and length that breaks `linter` alone;
// nothing where data of the set cannot break it.
std::optional<std::string> breaking(const Gs1Component& c, Gs1Linter linter) {
  const std::string valid = validComponent(c);
  const bool digitsOnly = c.charset == Gs1Charset::Numeric;
  std::string text;
  switch (linter) {
    case Gs1Linter::Csum:
      text = valid;
      text.back() = static_cast<char>('0' + (text.back() - '0' + 1) % 10);
      return text;
    case Gs1Linter::Csumalpha:
      text = valid;
      text.back() = text.back() == 'Z' ? '2' : 'Z';
      return text;
    case Gs1Linter::Yymmd0:
      return "261301";
    case Gs1Linter::Yymmdd:
      return "260100";
    case Gs1Linter::Yyyymmdd:
      return "20270229";
    case Gs1Linter::Hh:
      return "24";
    case Gs1Linter::Mi:
      return "60";
    case Gs1Linter::Ss:
      return "61";
    case Gs1Linter::Hhmi:
      return "1260";
    case Gs1Linter::Iso3166:
      return "999";
    case Gs1Linter::Iso3166999:
    case Gs1Linter::Iso4217:
      return "000";
    case Gs1Linter::Iso3166alpha2:
      return "ZZ";
    case Gs1Linter::Iban:
      return "GB83WEST12345698765432";
    case Gs1Linter::Pcenc:
      return "AB%G1";
    case Gs1Linter::Yesno:
    case Gs1Linter::Winding:
    case Gs1Linter::Iso5218:
      return "3";
    case Gs1Linter::Zero:
      return "1";
    case Gs1Linter::Nonzero:
      return std::string(c.high, '0');
    case Gs1Linter::Nozeroprefix:
      return withCheck(c, "0" + valid.substr(1));
    case Gs1Linter::Hasnondigit:
      // All digits, and a body whose check pair happens to be digits too
      // (its front digits weigh most).
      for (int n = 0; n < kPairSearch; ++n) {
        std::string number = std::to_string(n);
        number.insert(0, kPairSearchDigits - number.size(), '0');
        text = withCheck(c, number + filler(Gs1Charset::Numeric, c.high - 2 - kPairSearchDigits) + "00");
        if (std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
          return text;
      }
      return std::nullopt;
    case Gs1Linter::Gcppos1:
      if (digitsOnly) return std::nullopt;
      return withCheck(c, "ABCD" + valid.substr(4));
    case Gs1Linter::Gcppos2:
      if (digitsOnly) return std::nullopt;
      return withCheck(c, valid.substr(0, 1) + "ABCD" + valid.substr(5));
    case Gs1Linter::Pieceoftotal:
      return "0302";
    case Gs1Linter::Posinseqslash:
      return "2/1";
    case Gs1Linter::Latitude:
      return "1800000001";
    case Gs1Linter::Longitude:
      return "3600000001";
    case Gs1Linter::Importeridx:
      return "+";
    case Gs1Linter::Mediatype:
      return "11";
    case Gs1Linter::Packagetype:
      return "ZZZZ";
    case Gs1Linter::Couponcode:
      return "7" + *content(linter);
    case Gs1Linter::Couponposoffer:
      return "2" + content(linter)->substr(1);
    case Gs1Linter::Hyphen:
      return "A";
    case Gs1Linter::None:
      return std::nullopt;
  }
  return std::nullopt;
}

std::vector<std::string> validComponents(const barcode::Gs1AiEntry& entry) {
  std::vector<std::string> parts;
  for (size_t i = 0; i < entry.componentCount; ++i) parts.push_back(validComponent(entry.components[i]));
  return parts;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += part;
  return text;
}

// Every AI of the entry, written with the entry's number of digits.
std::vector<std::string> aisOf(const barcode::Gs1AiEntry& entry) {
  std::vector<std::string> ais;
  const std::string first = entry.first;
  for (int code = std::stoi(first); code <= std::stoi(std::string(entry.last)); ++code) {
    std::string ai = std::to_string(code);
    ais.push_back(std::string(first.size() - ai.size(), '0') + ai);
  }
  return ais;
}

}  // namespace

std::vector<Gs1Sample> validGs1Samples() {
  std::vector<Gs1Sample> samples;
  for (const barcode::Gs1AiEntry& entry : barcode::gs1AiEntries())
    for (const std::string& ai : aisOf(entry)) samples.push_back({ai, joined(validComponents(entry))});
  return samples;
}

std::string validGs1Field(const std::string& ai) {
  const barcode::Gs1AiEntry* entry = barcode::findGs1Ai(ai);
  if (!entry) throw std::invalid_argument("no GS1 AI " + ai);
  return joined(validComponents(*entry));
}

std::vector<Gs1BrokenSample> brokenGs1Samples() {
  std::vector<Gs1BrokenSample> samples;
  for (const barcode::Gs1AiEntry& entry : barcode::gs1AiEntries()) {
    const std::vector<std::string> valid = validComponents(entry);
    for (size_t i = 0; i < entry.componentCount; ++i)
      for (Gs1Linter linter : entry.components[i].linters) {
        if (linter == Gs1Linter::None) break;
        const std::optional<std::string> broken = breaking(entry.components[i], linter);
        if (!broken) continue;
        std::vector<std::string> parts = valid;
        parts[i] = *broken;
        for (const std::string& ai : aisOf(entry)) samples.push_back({ai, joined(parts), linter, i});
      }
  }
  return samples;
}

}  // namespace qb::test
