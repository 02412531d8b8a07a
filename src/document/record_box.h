#pragma once
// A property record held on the heap, so that an object costs a pointer
// whatever the size of its kind's record. A box copies and compares as the
// record it holds; a box never written reads as a fresh record.

#include <memory>

namespace qb::document {

template <class Record>
class RecordBox {
 public:
  RecordBox() = default;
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

  const Record& operator*() const { return held_ ? *held_ : fresh(); }
  Record& operator*() {
    if (!held_) held_ = std::make_unique<Record>();
    return *held_;
  }

  friend bool operator==(const RecordBox& a, const RecordBox& b) {
    if (!a.held_ && !b.held_) return true;
    return *a == *b;
  }

  static const Record& fresh() {
    static const Record kFresh{};
    return kFresh;
  }

 private:
  std::unique_ptr<Record> held_;
};

}  // namespace qb::document
