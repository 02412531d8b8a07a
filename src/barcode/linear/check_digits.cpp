#include "barcode/linear/check_digits.h"

#include "barcode/linear/code39.h"
#include "barcode/linear/control_symbols.h"
#include "barcode/symbology_table.h"
#include "platform/text.h"

namespace qb::barcode {

namespace {

// The byte read as signed, minus the value of "0".
int codeValue(char c) { return static_cast<signed char>(c) - 48; }
// A one-character text as an integer: its digit, or 0.
int integerValue(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// 10 − r for a positive remainder, else r itself.
std::string tenComplement(int sum) {
  int r = sum % 10;
  return std::to_string(r > 0 ? 10 - r : r);
}

// Position i (1-based) counted from the right end.
char fromRight(std::string_view data, size_t i) { return data[data.size() - i]; }

std::string digitOrX(int value) { return value == 10 ? "X" : std::to_string(value); }

std::string twice(std::string_view data, std::string (*first)(std::string_view),
                  std::string (*second)(std::string_view)) {
  std::string c1 = first(data);
  std::string c2 = second(std::string(data) + c1);
  return c1 + c2;
}

}  // namespace

const std::vector<std::string>& genericCheckMethodNames() {
  static const std::vector<std::string> names = {"MOD 10",
                                                 "MOD 10_MSI",
                                                 "MOD 10_UNISON",
                                                 "MOD 11",
                                                 "MOD 11,2",
                                                 "MOD 11,10",
                                                 "MOD 10&10_MSI",
                                                 "MOD 11&10_MSI",
                                                 "MOD 36",
                                                 "MOD 43",
                                                 platform::gbk("MOD 34(去I,O)")};
  return names;
}

int sumDigitValues(std::string_view text) {
  int sum = 0;
  for (char c : text) sum += codeValue(c);
  return sum;
}

std::string computeMod10CheckDigit(std::string_view data) {
  int sum = 0;
  for (size_t i = 1; i <= data.size(); ++i) sum += codeValue(fromRight(data, i)) * (i % 2 == 1 ? 3 : 1);
  return tenComplement(sum);
}

std::string computeMod10MsiCheckDigit(std::string_view data) {
  int sum = 0;
  for (size_t i = 1; i <= data.size(); ++i) {
    int value = codeValue(fromRight(data, i));
    sum += i % 2 == 1 ? sumDigitValues(std::to_string(2 * value)) : value;
  }
  return tenComplement(sum);
}

std::string computeMod10UnisonCheckDigit(std::string_view data) {
  int sum = 0;
  for (size_t i = 0; i < data.size(); ++i) {
    int value = codeValue(data[i]);
    if (i % 2 == 0) {
      int doubled = 2 * value;
      sum += doubled >= 10 ? doubled - 9 : doubled;
    } else {
      sum += value;
    }
  }
  return tenComplement(sum);
}

std::string computeMod11CheckDigit(std::string_view data) {
  int sum = 0;
  for (size_t i = 1; i <= data.size(); ++i) {
    int weight = i % 6 == 0 ? 7 : static_cast<int>(i % 6) + 1;
    sum += weight * codeValue(fromRight(data, i));
  }
  return digitOrX((11 - sum % 11) % 11);
}

std::string computeMod11_2CheckDigit(std::string_view data) {
  if (data.empty()) return {};
  int sum = 0, weight = 1;
  for (size_t i = 1; i <= data.size(); ++i) {
    weight = weight * 2 % 11;
    sum += weight * codeValue(fromRight(data, i));
  }
  return digitOrX((12 - sum % 11) % 11);
}

std::string computeMod11_10CheckDigit(std::string_view data) {
  int p = 10;
  for (char c : data) {
    int s = (p + integerValue(c)) % 10;
    if (s == 0) s = 10;
    p = 2 * s % 11;
  }
  return std::to_string((11 - p) % 10);
}

std::string computeMod36CheckDigit(std::string_view data) {
  static const char kWeights[] = "65432765432";
  int sum = 0;
  for (size_t i = 0; i < data.size() && i < 11; ++i) {
    int byte = static_cast<signed char>(data[i]);
    int value = byte >= 65 ? byte - 55 : codeValue(data[i]);
    sum += value * (kWeights[i] - '0');
  }
  int r = sum % 36;
  return r >= 10 && r <= 35 ? std::string(1, static_cast<char>(r + 55)) : std::to_string(r);
}

std::string computeMod43CheckDigit(std::string_view data) {
  static const std::string_view kValues = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
  int sum = 0;
  for (char c : data) {
    size_t value = kValues.find(c);
    if (value != std::string_view::npos) sum += static_cast<int>(value);
  }
  return std::string(1, kValues[static_cast<size_t>(sum % 43)]);
}

std::string computeMod34CheckDigit(std::string_view data) {
  static const std::string_view kAlphabet = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
  int sum = 0;
  for (size_t i = 1; i <= data.size(); ++i) {
    size_t found = kAlphabet.find(fromRight(data, i));
    int value = found == std::string_view::npos ? -2 : static_cast<int>(found);
    sum += value * (i % 2 == 1 ? 3 : 1);
  }
  int r = sum % 34;
  if (r == 0) return "0";
  size_t index = static_cast<size_t>(34 - r);
  return index < kAlphabet.size() ? std::string(1, kAlphabet[index]) : std::string();
}

std::string computeMailCheckDigit(std::string_view data) {
  static const int kWeights[] = {8, 6, 4, 2, 3, 5, 9, 7};
  int sum = 0;
  for (size_t i = 0; i < 8 && i < data.size(); ++i) sum += kWeights[i] * integerValue(data[i]);
  int k = 11 - sum % 11;
  if (k == 11) return "5";
  if (k == 10) return "0";
  return std::to_string(k);
}

std::string computeCode11CheckDigits(std::string_view data, int cOnly) {
  auto checkOf = [](std::string_view text, int maxWeight) {
    int sum = 0;
    for (size_t i = 1; i <= text.size(); ++i) {
      char c = fromRight(text, i);
      int value = c == '-' ? 10 : integerValue(c);
      sum += value * static_cast<int>((i - 1) % static_cast<size_t>(maxWeight) + 1);
    }
    int check = sum % 11;
    return check == 10 ? std::string("-") : std::to_string(check);
  };
  std::string c = checkOf(data, 10);
  if (cOnly != 0) return c;
  return c + checkOf(std::string(data) + c, 9);
}

std::string code39CheckCharacter(Symbology code, std::string_view data, int method) {
  switch (method) {
    case 0:
      return computeMod43CheckDigit(code == Symbology::Code39Extended ? code39FullAsciiText(data)
                                                                      : std::string(data));
    case 1:
      return computeMod10CheckDigit(data);
    case 2:
      return computeMod10MsiCheckDigit(data);
    case 3:
      return computeMod10UnisonCheckDigit(data);
    default:
      return {};
  }
}

std::string msiCheckDigits(std::string_view data, int method) {
  auto mod11 = [](std::string_view text) {
    std::string check = computeMod11CheckDigit(text);
    return check == "X" ? std::string("10") : check;
  };
  switch (method) {
    case 0:
      return computeMod10MsiCheckDigit(data);
    case 1:
      return twice(data, computeMod10MsiCheckDigit, computeMod10MsiCheckDigit);
    case 2:
      return mod11(data);
    case 3: {
      std::string c1 = mod11(data);
      return c1 + computeMod10MsiCheckDigit(std::string(data) + c1);
    }
    default:
      return {};
  }
}

std::string computeCheckDigitByMethod(std::string_view data, int method) {
  switch (method) {
    case kMod10:
      return computeMod10CheckDigit(data);
    case kMod10Msi:
      return computeMod10MsiCheckDigit(data);
    case kMod10Unison:
      return computeMod10UnisonCheckDigit(data);
    case kMod11:
      return computeMod11CheckDigit(data);
    case kMod11_2:
      return computeMod11_2CheckDigit(data);
    case kMod11_10:
      return computeMod11_10CheckDigit(data);
    case kMod10And10Msi:
      return twice(data, computeMod10MsiCheckDigit, computeMod10MsiCheckDigit);
    case kMod11And10Msi:
      return twice(data, computeMod11CheckDigit, computeMod10MsiCheckDigit);
    case kMod36:
      return computeMod36CheckDigit(data);
    case kMod43:
      return computeMod43CheckDigit(data);
    case kMod34:
      return computeMod34CheckDigit(data);
    default:
      return {};
  }
}

std::string expandUpcEToUpcABody(std::string_view upcE) {
  auto d = [upcE](size_t position) { return position <= upcE.size() ? upcE.substr(position - 1, 1) : ""; };
  std::string head = std::string(d(1)) + std::string(d(2));
  int last = upcE.size() >= 6 ? integerValue(upcE[5]) : 0;
  switch (last) {
    case 0:
    case 1:
    case 2:
      return head + std::string(d(6)) + "0000" + std::string(d(3)) + std::string(d(4)) + std::string(d(5));
    case 3:
      return head + std::string(d(3)) + "00000" + std::string(d(4)) + std::string(d(5));
    case 4:
      return head + std::string(d(3)) + std::string(d(4)) + "00000" + std::string(d(5));
    default:
      return head + std::string(d(3)) + std::string(d(4)) + std::string(d(5)) + "0000" + std::string(d(6));
  }
}

std::string computeCheckDigit(Symbology code, std::string_view data, int method) {
  std::string work(data);
  if (const SymbologyInfo* info = findSymbology(code); info && info->replacesControlSymbols)
    work = replaceControlSymbols(data);
  switch (code) {
    case Symbology::GenericData:
      return computeCheckDigitByMethod(work, method);
    // The sum is weighted from the right, so the zeros that fill EAN-8 and
    // UPC-A data to the thirteen digits of EAN-13 add nothing to it.
    case Symbology::Ean8:
    case Symbology::Ean13:
    case Symbology::UpcA:
      return computeMod10CheckDigit(work);
    case Symbology::UpcE:
      return computeMod10CheckDigit("00" + expandUpcEToUpcABody(work));
    case Symbology::UpcE1:
      return computeMod10CheckDigit("01" + expandUpcEToUpcABody(work));
    case Symbology::Interleaved2of5:
    case Symbology::Industrial2of5:
    case Symbology::Matrix2of5:
      return computeMod10CheckDigit(work);
    case Symbology::MsiPlessey:
      return msiCheckDigits(work, method);
    case Symbology::Code39:
    case Symbology::Code39Extended:
    case Symbology::Logmars:
      return code39CheckCharacter(code, work, method);
    case Symbology::Code11:
      return computeCode11CheckDigits(work, method);
    case Symbology::Codabar:
      if (method == 0) return computeMod10CheckDigit(work);
      if (method == 1) return computeMod10UnisonCheckDigit(work);
      return {};
    case Symbology::Postal:
      return computeMailCheckDigit(work);
    case Symbology::Itf14:
    case Symbology::Scc14Itf:
      return computeMod10CheckDigit(work);
    case Symbology::Ean14:
    case Symbology::Scc14Gs1128:
      if (work.size() == 13) return computeMod10CheckDigit(work);
      if (work.size() == 15) return computeMod10CheckDigit(std::string_view(work).substr(2));
      return {};
    case Symbology::Sscc18:
      if (work.size() == 17) return computeMod10CheckDigit(work);
      if (work.size() == 19) return computeMod10CheckDigit(std::string_view(work).substr(2));
      return {};
    default:
      return {};
  }
}

}  // namespace qb::barcode
