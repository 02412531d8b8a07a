#pragma once
// Why a store or a statement did not serve, as the readers tell it: the
// program's own reasons in Chinese, and an engine's or a library's own
// words quoted within the program's, the way every message of the program
// quotes them. All GBK.

#include <string>
#include <string_view>

namespace qb::data::db {

// The program's own reasons (UTF-8 literals; readerReason makes them GBK).
namespace reason {
inline constexpr const char* kOnlyOneReadingStatement = "只执行一条读取数据的语句";
inline constexpr const char* kNoRows = "这条语句不返回数据行";
inline constexpr const char* kConnectionNotOpen = "没有连接数据库";
inline constexpr const char* kNoOdbcDriver = "本机没有可连接这个数据源的 ODBC 驱动程序";
inline constexpr const char* kOdbcFailed = "ODBC 出错，驱动程序没有说明原因";
inline constexpr const char* kNoOleDbProvider = "本机没有这个 OLE DB 提供程序";
inline constexpr const char* kDbfFolder = "DBF 文件夹打不开";
inline constexpr const char* kNoFile = "文件不存在";
inline constexpr const char* kNotAFile = "不是普通文件";
inline constexpr const char* kEmptyFile = "文件是空的";
inline constexpr const char* kAccessTooShort = "文件不是 Access 数据库（太短）";
inline constexpr const char* kNoAccessStart = "文件不是 Access 数据库（开头不是 .mdb 或 .accdb 文件的开头）";
inline constexpr const char* kAccessTableList = "读不出 Access 数据库的表清单";
inline constexpr const char* kAccessTable = "Access 数据库有一张表读不出";
inline constexpr const char* kOutOfMemory = "内存不足";
inline constexpr const char* kEdbDoesNotOpen = "EDB 文件打不开";
inline constexpr const char* kNotOurEdb = "不是本程序的 EDB 文件";
inline constexpr const char* kWrongEdbPassword = "EDB 文件的密码不对";
}  // namespace reason

std::string readerReason(const char* utf8);

// `engine`'s own words (UTF-8, as SQLite, MySQL and the ODBC drivers give
// them) within the program's: SQLite 报告：“no such table: goods”.
std::string engineWords(std::string_view engine, std::string_view utf8Words);

}  // namespace qb::data::db
