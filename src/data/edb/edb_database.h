#pragma once
// The program's own database files (".edb"): an SQLite file holding a
// tagged info table ("edb_info": the format tag, its version, a random salt
// and the salted SHA-256 of the password) and one table of typed columns
// ("edb_records") whose row order is the record order. A file without the
// tag, of another version or with another password does not open.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/db_backend.h"

namespace qb::data::edb {

inline constexpr const char* kFormatTag = "Quilbar EDB";
inline constexpr const char* kFormatVersion = "1";

// The hash stored for a password, as lower-case hex.
std::string passwordHash(std::string_view salt, std::string_view password);

class EdbDatabase {
 public:
  // Opens the file (a model path) read-only with its password and reads its
  // records; false, the database closed, when it does not open.
  bool open(std::string_view path, std::string_view password);
  void close();
  bool isOpen() const { return records_ != nullptr; }

  std::int32_t recordCount() const;
  std::int32_t fieldCount() const;
  std::string fieldName(std::int32_t field) const;  // from 1; GBK
  // Goes to record `record` (from 1); false, on no record, outside them.
  bool goTo(std::int32_t record);
  std::int32_t currentRecord() const { return current_; }
  // Field `field` (from 1) of the current record; Null outside.
  db::DbValue value(std::int32_t field) const;
  std::string fieldText(std::int32_t field) const { return db::fieldText(value(field)); }
  // The field numbered by its name (exact match); 0 for none.
  std::int32_t fieldNumber(std::string_view name) const;

  // The total of `valueOf` over the records for which `passes` holds; both
  // see the database on the record tested. The current record is kept.
  double sum(const std::function<double(const EdbDatabase&)>& valueOf,
             const std::function<bool(const EdbDatabase&)>& passes);

  const std::string& lastError() const { return error_; }

 private:
  std::unique_ptr<db::DbCursor> records_;
  std::int32_t current_ = 0;
  std::string error_;
};

}  // namespace qb::data::edb
