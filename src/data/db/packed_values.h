#pragma once
// Values held many at a time (a sheet's cells, a result's rows) as bytes
// one after the other: a value costs its text and a few bytes, where a
// DbValue of its own costs some sixty and an allocation for a longer text.

#include <cstddef>
#include <string>

#include "data/db/db_value.h"

namespace qb::data::db {

// Appends `value` to `out`.
void appendPackedValue(std::string& out, const DbValue& value);
// The bytes appendPackedValue appends for `value`.
std::size_t packedSize(const DbValue& value);
// The value packed at `at` in `bytes` (written by appendPackedValue); `at`
// moves past it.
DbValue unpackValue(const std::string& bytes, std::size_t& at);

}  // namespace qb::data::db
