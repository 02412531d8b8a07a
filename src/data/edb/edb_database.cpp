#include "data/edb/edb_database.h"

#include <sqlite3.h>

#include <QCryptographicHash>

#include "data/db/reader_reasons.h"
#include "data/db/sqlite_query.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace qb::data::edb {

namespace {

struct Closer {
  void operator()(sqlite3* database) const { sqlite3_close(database); }
};

// The info table's value of a tag; "" when absent.
std::string infoValue(sqlite3* database, const char* tag, std::string& error) {
  const auto result =
      db::runSqliteQuery(database, std::string("select value from edb_info where tag='") + tag + "'", error,
                         db::RealTexts::Store);
  return result && result->rowCount() > 0 ? db::fieldText(result->value(0)) : std::string();
}

}  // namespace

std::string passwordHash(std::string_view salt, std::string_view password) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(QByteArrayView(salt.data(), static_cast<qsizetype>(salt.size())));
  hash.addData(QByteArrayView(password.data(), static_cast<qsizetype>(password.size())));
  return hash.result().toHex().toStdString();
}

bool EdbDatabase::open(std::string_view path, std::string_view password) {
  close();
  sqlite3* handle = nullptr;
  const std::string file = platform::toNativePath(path).string();
  // SQLite's open waits on a named pipe: only a regular file is opened.
  if (!platform::isRegularFile(file)) {
    error_ = db::readerReason(db::reason::kEdbDoesNotOpen);
    return false;
  }
  const int status = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
  std::unique_ptr<sqlite3, Closer> database(handle);
  if (status != SQLITE_OK) {
    error_ = db::readerReason(db::reason::kEdbDoesNotOpen);
    return false;
  }
  std::string ignored;
  if (infoValue(handle, "format", ignored) != kFormatTag ||
      infoValue(handle, "version", ignored) != kFormatVersion) {
    error_ = db::readerReason(db::reason::kNotOurEdb);
    return false;
  }
  if (infoValue(handle, "password", ignored) != passwordHash(infoValue(handle, "salt", ignored), password)) {
    error_ = db::readerReason(db::reason::kWrongEdbPassword);
    return false;
  }
  records_ =
      db::runSqliteQuery(handle, "select * from edb_records order by rowid", error_, db::RealTexts::Store);
  if (!records_) return false;
  current_ = recordCount() > 0 ? 1 : 0;
  records_->seek(current_ - 1);
  error_.clear();
  return true;
}

void EdbDatabase::close() {
  records_.reset();
  current_ = 0;
}

std::int32_t EdbDatabase::recordCount() const {
  return records_ ? static_cast<std::int32_t>(records_->rowCount()) : 0;
}

std::int32_t EdbDatabase::fieldCount() const { return records_ ? records_->fieldCount() : 0; }

std::string EdbDatabase::fieldName(std::int32_t field) const {
  return records_ ? records_->fieldName(field - 1) : std::string();
}

std::int32_t EdbDatabase::fieldNumber(std::string_view name) const {
  for (std::int32_t f = 1; f <= fieldCount(); ++f)
    if (fieldName(f) == name) return f;
  return 0;
}

bool EdbDatabase::goTo(std::int32_t record) {
  if (!records_ || record < 1 || record > recordCount()) return false;
  records_->seek(record - 1);
  current_ = record;
  return true;
}

db::DbValue EdbDatabase::value(std::int32_t field) const {
  return records_ && current_ >= 1 ? records_->value(field - 1) : db::DbValue::null();
}

double EdbDatabase::sum(const std::function<double(const EdbDatabase&)>& valueOf,
                        const std::function<bool(const EdbDatabase&)>& passes) {
  const std::int32_t kept = current_;
  double total = 0.0;
  for (std::int32_t r = 1; goTo(r); ++r)
    if (passes(*this)) total += valueOf(*this);
  if (kept >= 1) goTo(kept);
  return total;
}

}  // namespace qb::data::edb
