#include "data/db/access_backend.h"

#include <mdbtools.h>

#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include "data/db/reader_reasons.h"
#include "platform/c_locale_scope.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace qb::data::db {

namespace {

struct MdbCloser {
  void operator()(MdbHandle* handle) const { mdb_close(handle); }
};
struct TableFreer {
  void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};

// The in-memory copy declares Access's floating columns with types of
// SQLite's REAL affinity, so that a whole value stays a floating one.
constexpr std::string_view kSingleType = "FLOAT";
constexpr std::string_view kDoubleType = "DOUBLE";

std::string declaredType(int type) {
  if (type == MDB_FLOAT) return std::string(kSingleType);
  if (type == MDB_DOUBLE) return std::string(kDoubleType);
  return {};
}

// The bytes of a Single or Double as the file holds them (little-endian).
template <typename Floating, typename Bits>
std::array<unsigned char, sizeof(Floating)> fileBytes(Floating value) {
  const Bits bits = std::bit_cast<Bits>(value);
  std::array<unsigned char, sizeof(Floating)> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
  return bytes;
}

// The text mdbtools writes for a value of a Single (MDB_FLOAT) or Double
// column, made by mdbtools itself from the value's bytes.
std::string mdbtoolsText(MdbHandle* mdb, int type, double number) {
  const platform::CLocaleScope cNumbers;  // mdbtools writes with printf
  char* text = nullptr;
  if (type == MDB_FLOAT) {
    auto bytes = fileBytes<float, std::uint32_t>(static_cast<float>(number));
    text = mdb_col_to_string(mdb, bytes.data(), 0, type, static_cast<int>(bytes.size()));
  } else {
    auto bytes = fileBytes<double, std::uint64_t>(number);
    text = mdb_col_to_string(mdb, bytes.data(), 0, type, static_cast<int>(bytes.size()));
  }
  std::string written = text ? text : "";
  g_free(text);
  return written;
}

bool isNumeric(int type) {
  return type == MDB_BYTE || type == MDB_INT || type == MDB_LONGINT || type == MDB_MONEY ||
         type == MDB_FLOAT || type == MDB_DOUBLE || type == MDB_NUMERIC || type == MDB_BOOL;
}

DbValue cellValue(int type, const char* bytes, int length) {
  if (length <= 0) return DbValue::null(isNumeric(type));
  const std::string text(bytes, static_cast<std::size_t>(length));
  switch (type) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
      return DbValue::integer(text);
    case MDB_MONEY:
    case MDB_NUMERIC:
      return DbValue::decimal(text);
    case MDB_FLOAT:
      return DbValue::real(platform::decimalValue(text), DbType::Single);
    case MDB_DOUBLE:
      return DbValue::real(platform::decimalValue(text));
    case MDB_BOOL:
      return {DbType::Boolean, {}, text == "0" ? 0.0 : 1.0, true};
    case MDB_TEXT:
    case MDB_MEMO:
      return DbValue::ofText(platform::utf8ToGbk(text));
    default:
      return {DbType::Other, platform::utf8ToGbk(text), 0.0, false};
  }
}

bool copyTable(MdbCatalogEntry* entry, MemoryTables& tables) {
  // mdbtools writes the numbers of the bound columns with printf.
  const platform::CLocaleScope cNumbers;
  std::unique_ptr<MdbTableDef, TableFreer> table(mdb_read_table(entry));
  if (!table) return false;
  mdb_read_columns(table.get());
  mdb_rewind_table(table.get());
  const unsigned int columns = table->num_cols;
  std::vector<std::string> names;
  std::vector<int> types;
  std::vector<std::string> declared;
  std::vector<std::vector<char>> buffers(columns, std::vector<char>(MDB_BIND_SIZE));
  std::vector<int> lengths(columns);
  for (unsigned int c = 0; c < columns; ++c) {
    auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
    names.push_back(platform::utf8ToGbk(column->name));
    types.push_back(column->col_type);
    declared.push_back(declaredType(column->col_type));
    // Pictures and other objects stay unbound and read as Null.
    if (column->col_type != MDB_OLE)
      mdb_bind_column(table.get(), static_cast<int>(c + 1), buffers[c].data(), &lengths[c]);
  }
  if (!tables.addTable(platform::utf8ToGbk(entry->object_name), names, declared)) return false;
  while (mdb_fetch_row(table.get())) {
    std::vector<DbValue> row;
    for (unsigned int c = 0; c < columns; ++c)
      row.push_back(types[c] == MDB_OLE ? DbValue::null()
                                        : cellValue(types[c], buffers[c].data(), lengths[c]));
    if (!tables.addRow(row)) return false;
  }
  return true;
}

// The first page of every Access database names its engine at byte 4.
constexpr std::string_view kJetSignature = "Standard Jet DB";
constexpr std::string_view kAceSignature = "Standard ACE DB";
constexpr std::size_t kSignatureOffset = 4;

// Why `file` is no Access database that mdbtools could open; nothing when
// it may be one.
std::optional<std::string> accessFileRefusal(const std::filesystem::path& file) {
  std::error_code failed;
  if (!std::filesystem::is_regular_file(file, failed)) return readerReason(reason::kNoFile);
  std::ifstream in(file, std::ios::binary);
  std::string start(kSignatureOffset + kJetSignature.size(), '\0');
  if (!in.read(start.data(), std::streamsize(start.size())))
    return readerReason(in.gcount() == 0 && in.eof() ? reason::kEmptyFile : reason::kAccessTooShort);
  const std::string_view signature = std::string_view(start).substr(kSignatureOffset);
  if (signature != kJetSignature && signature != kAceSignature) return readerReason(reason::kNoAccessStart);
  return std::nullopt;
}

}  // namespace

struct AccessBackend::OpenFile {
  std::unique_ptr<MdbHandle, MdbCloser> mdb;
};

AccessBackend::AccessBackend() = default;
AccessBackend::~AccessBackend() = default;

std::optional<DbValue> AccessBackend::storeReal(std::string_view declaredType, double number) const {
  if (!file_ || (declaredType != kSingleType && declaredType != kDoubleType)) return std::nullopt;
  const bool single = declaredType == kSingleType;
  return DbValue::engineReal(number, mdbtoolsText(file_->mdb.get(), single ? MDB_FLOAT : MDB_DOUBLE, number),
                             single ? DbType::Single : DbType::Double);
}

bool AccessBackend::load(const ConnectionAttributes& attributes, MemoryTables& tables, std::string& error) {
  file_.reset();
  const std::string file = attributes.has("DBQ") ? attributes.value("DBQ") : attributes.value("Data Source");
  const std::filesystem::path native = platform::toNativePath(file);
  // mdbtools says why a file does not open only on the standard error: what
  // it would say is checked here first, so that the user reads the reason.
  if (const std::optional<std::string> refusal = accessFileRefusal(native)) {
    error = *refusal;
    return false;
  }
  std::unique_ptr<MdbHandle, MdbCloser> mdb(mdb_open(native.c_str(), MDB_NOFLAGS));
  if (!mdb || !mdb_read_catalog(mdb.get(), MDB_TABLE)) {
    error = readerReason(reason::kAccessTableList);
    return false;
  }
  for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
    auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
    if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry)) continue;
    if (!copyTable(entry, tables)) {
      if (tables.error().empty()) error = readerReason(reason::kAccessTable);
      return false;
    }
  }
  file_ = std::make_unique<OpenFile>(OpenFile{std::move(mdb)});
  return true;
}

}  // namespace qb::data::db
