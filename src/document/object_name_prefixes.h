#pragma once

#include <array>
#include <string>

namespace qb::document {

// GBK prefixes; entry 0 is empty.
const std::array<std::string, 15>& objectNamePrefixTable();

}  // namespace qb::document
