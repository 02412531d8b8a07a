#include "barcode/gs1/gs1_withdrawn_ais.h"

#include <algorithm>
#include <array>

namespace qb::barcode {

namespace {

// The GS1-128 coupon extended codes of North America, withdrawn for the
// coupon code of AI (8110).
constexpr std::array<std::string_view, 3> kWithdrawn = {"8100", "8101", "8102"};

}  // namespace

bool gs1AiWithdrawn(std::string_view ai) {
  return std::find(kWithdrawn.begin(), kWithdrawn.end(), ai) != kWithdrawn.end();
}

}  // namespace qb::barcode
