#pragma once
// Element strings made from GS1's Barcode Syntax Dictionary, for the tables
// that prove the GS1 checks and encoders on every AI GS1 defines: a valid
// field for each AI (each component at its longest, each linter
// satisfied), and for each linter of each component a field that breaks
// that linter alone.

#include <string>
#include <vector>

#include "barcode/gs1/gs1_linters.h"

namespace qb::test {

struct Gs1Sample {
  std::string ai;
  std::string field;
};

// One valid element per AI of the dictionary, in the dictionary's order.
std::vector<Gs1Sample> validGs1Samples();

// A valid field of the AI (the dictionary must define it).
std::string validGs1Field(const std::string& ai);

struct Gs1BrokenSample {
  std::string ai;
  std::string field;          // valid but for one component
  barcode::Gs1Linter linter;  // the linter that component breaks
  std::size_t component = 0;  // its place in the AI's components
};

// For every AI and every linter of its components that data can break
// (a company prefix of digits only cannot be broken, a check digit always
// can), the AI's valid field with that component breaking that linter and
// no other.
std::vector<Gs1BrokenSample> brokenGs1Samples();

}  // namespace qb::test
