#pragma once
// The records of an Excel workbook's BIFF stream (xlsRecordStream of
// xls_grid_claims.h), walked one by one (a type, a length, that many
// bytes), every length checked against what the stream holds.

#include <cstdint>
#include <functional>
#include <string_view>

namespace qb::data::db {

struct BiffRecord {
  std::uint16_t type = 0;
  std::string_view data;   // the record's bytes after its type and length
  std::size_t offset = 0;  // where the record starts in the stream
};

// Calls `visit` for every whole record of the stream, in order; a record
// cut short by the stream's end ends the walk.
void forEachBiffRecord(std::string_view stream, const std::function<void(const BiffRecord&)>& visit);

// A BOF record (of BIFF2 to BIFF8): the start of the globals or of a sheet.
bool isBofRecord(std::uint16_t type);

// Little-endian numbers of a record: 0 (u16) and 0xFFFFFFFF (u32) past its
// end.
std::uint16_t biffU16(std::string_view bytes, std::size_t at);
std::uint32_t biffU32(std::string_view bytes, std::size_t at);

}  // namespace qb::data::db
