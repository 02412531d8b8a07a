#pragma once
// The encoding of a text data file, told by its byte-order mark (or, without
// one, by whether it is UTF-8), and its content as GBK.

#include <string>
#include <string_view>

namespace qb::data::db {

// "65001" after EF BB BF, "1200" after FF FE, "1201" after FE FF; without a
// mark "65001" for valid UTF-8 holding a multi-byte sequence, "936" (GBK)
// for anything else, a short, empty or plain ASCII file included.
std::string detectCodePage(std::string_view bytes);

// The file's text as GBK, the byte-order mark dropped; characters GBK cannot
// hold become "?".
std::string decodeToGbk(std::string_view bytes, std::string_view codePage);

}  // namespace qb::data::db
