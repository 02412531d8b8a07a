#pragma once
// The encoding of a text data file, told by its byte-order mark (or, without
// one, by its NUL bytes for UTF-16 and by whether it is UTF-8), and its
// content as model text (GB18030, which holds every character the file
// does).

#include <string>
#include <string_view>

namespace qb::data::db {

// "65001" after EF BB BF, "1200" after FF FE, "1201" after FE FF; without a
// mark "1200" or "1201" for UTF-16 (told by its NUL bytes), "65001" for
// valid UTF-8 holding a multi-byte sequence, "936" (GBK) for anything else,
// a short, empty or plain ASCII file included.
std::string detectCodePage(std::string_view bytes);

// Whether the bytes are text in the code page detectCodePage gave them: a
// file with NUL bytes that is not UTF-16 (UTF-32, a binary file) would
// read as GBK garbage.
bool readsAsText(std::string_view bytes, std::string_view codePage);

// The file's text as model text, the byte-order mark dropped.
std::string decodeToGbk(std::string_view bytes, std::string_view codePage);

// The length of the byte-order mark the bytes begin with, for the code page
// detectCodePage gave them (0 for an unmarked file).
std::size_t byteOrderMarkLength(std::string_view bytes, std::string_view codePage);

// A piece of the file's text after its mark (a line, say) as model text.
std::string decodeUnmarkedToGbk(std::string_view bytes, std::string_view codePage);

}  // namespace qb::data::db
