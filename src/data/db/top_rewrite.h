#pragma once
// The Jet and SQL Server paging form "select top N …" rewritten for SQLite:
// the "top N" leaves its select and "limit N" closes that select (before the
// parenthesis that ends its sub-query, or at the end of the text). Quoted
// texts and names are copied unread.

#include <string>
#include <string_view>

namespace qb::data::db {

std::string rewriteTopToLimit(std::string_view statement);

}  // namespace qb::data::db
