#pragma once
// A DBF file as a table of an SQLite database, read from the file as a
// statement steps through its records: a table costs what the statement's
// result holds, never the whole file, and a statement that stops early
// ("limit 3", a range's "limit C offset F") reads no record past its end.
// Only the header is read when the table is added. Dates read as
// 2025-03-08, logicals as 真 or 假, memos as their text from the memo file
// (dbf_memo_file.h).

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace qb::data::db {

// Adds the table `gbkName` over the DBF file `file` to `database`; false,
// with `error` set, when the file does not open or its fields make no table.
// A value that cannot be read (a memo outside its memo file) stops the
// statement reading it, its reason (GBK) written to `readRefusal`.
bool addDbfTable(sqlite3* database, const std::string& gbkName, const std::filesystem::path& file,
                 std::string* readRefusal, std::string& error);

}  // namespace qb::data::db
