#pragma once
// The names of the pictures a batch writes: the start name followed by the
// record number, or the code's own data. A name is made into one file name
// of the chosen folder whatever the data holds: every character that no
// file name may hold (a separator, ":*?"<>|" and the control characters) is
// replaced by "_", two-byte characters being kept whole (the second byte of
// a GBK character may be 0x5C, which is no backslash), so that "..", an
// absolute path or a separator can never lead out of the folder.

#include <cstdint>
#include <string>
#include <string_view>

namespace qb::exporting {

// `text` (GBK) as one file name; "_" for the empty text, "." and "..".
std::string fileNameFromText(std::string_view text);

// The folder as typed or chosen, with a separator at its end: "/" is added
// when it ends in neither "/" nor "\".
std::string folderWithSeparator(std::string_view folder);

// The start name followed by the record number (1, 2, ... 10, no padding).
std::string numberedName(std::string_view startName, std::int64_t recordNumber);

}  // namespace qb::exporting
