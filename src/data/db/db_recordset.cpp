#include "data/db/db_recordset.h"

#include "data/db/reader_reasons.h"
namespace qb::data::db {

bool DbRecordset::setConnection(const DbConnection& connection) {
  backend_ = connection.backend();
  return backend_ != nullptr;
}

bool DbRecordset::open(std::string_view statement) {
  close();
  if (!backend_ || !backend_->isOpen()) {
    error_ = readerReason(reason::kConnectionNotOpen);
    return false;
  }
  cursor_ = backend_->query(statement);
  error_ = cursor_ ? std::string() : backend_->lastError();
  return cursor_ != nullptr;
}

bool DbRecordset::close() {
  cursor_.reset();
  return true;
}

bool DbRecordset::moveNext() { return cursor_ && cursor_->next(); }

bool DbRecordset::movePrevious() { return cursor_ && cursor_->previous(); }

bool DbRecordset::move(std::int64_t count) { return cursor_ && cursor_->seek(count); }

bool DbRecordset::isEof() const { return !cursor_ || cursor_->position() >= cursor_->rowCount(); }

bool DbRecordset::isBof() const { return !cursor_ || cursor_->position() < 0; }

}  // namespace qb::data::db
