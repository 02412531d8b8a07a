#pragma once
// Content modes are numbered differently by each object type.

#include <cstdint>

namespace qb::document {

enum class ParagraphContentMode : std::int32_t {
  Fixed = 0,
  SourceField = 1,
  InputAtPrint = 2,
};

enum class TextContentMode : std::int32_t {
  Fixed = 0,
  SourceField = 1,
  Serial = 2,
  Date = 3,
  Time = 4,
  InputAtPrint = 5,
  Combined = 6,
};

enum class BarcodeContentMode : std::int32_t {
  Fixed = 0,
  SourceField = 1,
  Serial = 2,
  InputAtPrint = 3,
  Combined = 4,
};

enum class Code2DContentMode : std::int32_t {
  Fixed = 0,
  SourceField = 1,
  Serial = 2,
  InputAtPrint = 3,
  Combined = 4,
};

}  // namespace qb::document
