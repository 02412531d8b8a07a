#pragma once
// Text of a store in another character set brought to GBK, the model's own.

#include <string>
#include <string_view>

namespace qb::data::db {

// `bytes` in the iconv character set `charset` as GBK; characters GBK cannot
// hold become "?". An unknown character set leaves the bytes as they are.
std::string charsetToGbk(std::string_view bytes, const std::string& charset);

}  // namespace qb::data::db
