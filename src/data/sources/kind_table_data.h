#pragma once
// The rows of the kind table.

#include <array>

#include "data/sources/kind_table.h"

namespace qb::data {

const std::array<KindTraits, 11>& kindTraitsTable();

}  // namespace qb::data
