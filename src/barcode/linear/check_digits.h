#pragma once
// Check characters of the linear symbologies and the generic check methods
// that composed data can append. Every routine takes and returns texts, never
// reports an error, and returns the empty text where no check character
// applies. Characters are summed by fixed value rules whatever they are, so
// callers that must refuse bad data test it themselves.

#include <string>
#include <string_view>
#include <vector>

#include "barcode/symbology.h"

namespace qb::barcode {

// `CheckMethod` 0–10.
enum CheckMethod {
  kMod10 = 0,
  kMod10Msi = 1,
  kMod10Unison = 2,
  kMod11 = 3,
  kMod11_2 = 4,
  kMod11_10 = 5,
  kMod10And10Msi = 6,
  kMod11And10Msi = 7,
  kMod36 = 8,
  kMod43 = 9,
  kMod34 = 10,
};

// "MOD 10" … "MOD 34(去I,O)" in method order (GBK).
const std::vector<std::string>& genericCheckMethodNames();

// The check character(s) of `data` for a symbology; `method` is the index of
// the symbology's check-method item.
std::string computeCheckDigit(Symbology code, std::string_view data, int method);
std::string computeCheckDigitByMethod(std::string_view data, int method);

std::string computeMod10CheckDigit(std::string_view data);        // GS1 mod 10
std::string computeMod10MsiCheckDigit(std::string_view data);     // Luhn, doubling from the right
std::string computeMod10UnisonCheckDigit(std::string_view data);  // doubling from the left
std::string computeMod11CheckDigit(std::string_view data);        // weights 2–7 from the right, 10 = "X"
std::string computeMod11_2CheckDigit(std::string_view data);      // ISO/IEC 7064 MOD 11-2
std::string computeMod11_10CheckDigit(std::string_view data);     // ISO/IEC 7064 MOD 11,10
std::string computeMod36CheckDigit(std::string_view data);
std::string computeMod43CheckDigit(std::string_view data);  // ISO/IEC 16388
std::string computeMod34CheckDigit(std::string_view data);  // alphabet without I and O
std::string computeMailCheckDigit(std::string_view data);   // UPU S10
// Code 11's C and K; with a nonzero C-only flag C alone.
std::string computeCode11CheckDigits(std::string_view data, int cOnly);

// Code 39, Code 39 Extended and LOGMARS by their check-method item. Code 39
// Extended sums its MOD 43 character over the full-ASCII text it encodes.
std::string code39CheckCharacter(Symbology code, std::string_view data, int method);
// MSI by its check-method item. A MOD 11 value of 10 is written "10", the two
// digits MSI can encode, not the letter of the generic method.
std::string msiCheckDigits(std::string_view data, int method);

// The sum of the code values (signed byte − 48) of all characters.
int sumDigitValues(std::string_view text);
// The ten manufacturer and product digits of the UPC-A number a six-digit
// UPC-E number stands for.
std::string expandUpcEToUpcABody(std::string_view upcE);

}  // namespace qb::barcode
