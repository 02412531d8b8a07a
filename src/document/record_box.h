#pragma once
// A property record an object may or may not hold. An object keeps only the
// records its kind uses; the others are absent and read as a fresh record,
// so that a label of many objects costs what its objects hold.

#include <memory>

namespace qb::document {

template <class Record>
class RecordBox {
 public:
  RecordBox() = default;
  explicit RecordBox(Record record) : held_(std::make_unique<Record>(std::move(record))) {}
  RecordBox(const RecordBox& other) : held_(other.held_ ? std::make_unique<Record>(*other.held_) : nullptr) {}
  RecordBox(RecordBox&&) noexcept = default;
  ~RecordBox() = default;

  // A held record is assigned in place, so references into it stay valid.
  RecordBox& operator=(const RecordBox& other) {
    if (this == &other) return *this;
    if (!other.held_) {
      held_.reset();
    } else if (held_) {
      *held_ = *other.held_;
    } else {
      held_ = std::make_unique<Record>(*other.held_);
    }
    return *this;
  }
  RecordBox& operator=(RecordBox&&) noexcept = default;
  RecordBox& operator=(const Record& record) {
    edit() = record;
    return *this;
  }
  RecordBox& operator=(Record&& record) {
    edit() = std::move(record);
    return *this;
  }

  // Reading an absent record reads the fresh one every absent box shares.
  const Record& operator*() const { return held_ ? *held_ : fresh(); }
  const Record* operator->() const { return &**this; }
  operator const Record&() const { return **this; }  // NOLINT: a box reads as its record

  // Changing a record first makes the box hold one.
  Record& operator*() { return edit(); }
  Record* operator->() { return &edit(); }
  operator Record&() { return edit(); }  // NOLINT: a box is changed as its record

  bool held() const { return held_ != nullptr; }
  void drop() { held_.reset(); }

  // An absent record equals a fresh one.
  friend bool operator==(const RecordBox& a, const RecordBox& b) {
    if (!a.held_ && !b.held_) return true;
    return *a == *b;
  }
  friend bool operator==(const RecordBox& box, const Record& record) { return *box == record; }

  static const Record& fresh() {
    static const Record kFresh{};
    return kFresh;
  }

 private:
  Record& edit() {
    if (!held_) held_ = std::make_unique<Record>();
    return *held_;
  }

  std::unique_ptr<Record> held_;
};

}  // namespace qb::document
