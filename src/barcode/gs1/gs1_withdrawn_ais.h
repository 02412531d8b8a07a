#pragma once
// Application identifiers GS1 has withdrawn. GS1's Barcode Syntax Dictionary
// lists only the AIs in force, so it cannot tell an AI GS1 once defined and
// then withdrew from one it never defined; a label stored in an earlier
// version may hold either, and the user is told which.

#include <string_view>

namespace qb::barcode {

// Whether GS1 withdrew `ai` (digits, as stored).
bool gs1AiWithdrawn(std::string_view ai);

}  // namespace qb::barcode
