#pragma once
// The code pages a DBF table's texts are read in: the language driver byte
// of its header ("LDID/77" as shapelib reports it) or the text of its
// ".cpg" file ("UTF-8", "1252", "ANSI 1251", "88591", "Big5", …). Only the
// code pages of this table are read: a name it does not hold reads as GBK,
// as a language driver it does not know does, so that a file cannot hand
// its bytes to an arbitrary converter of the system.

#include <string>
#include <vector>

namespace qb::data::db {

// The iconv character set of a DBF code page as shapelib reports it; "GBK"
// for none and for one the table does not hold.
std::string dbfCharset(const std::string& codePage);

// Every character set a DBF can be read in, each once, in the table's order.
std::vector<std::string> dbfCharsets();

}  // namespace qb::data::db
