#pragma once
// A compound document (the container of Excel 97-2003 workbooks, version 3
// with 512-byte sectors) holding one stream under one name in its root
// storage. Streams shorter than the 4096 bytes that the format keeps in its
// small-sector stream are padded with zeros to that length, so that every
// stream lies in ordinary sectors.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qb::exporting {

// The file's bytes; nothing when the stream is too long for a container
// whose sector table fits into its header (some 7 MB).
std::optional<std::vector<std::uint8_t>> compoundDocument(const std::u16string& streamName,
                                                          std::vector<std::uint8_t> stream);

}  // namespace qb::exporting
