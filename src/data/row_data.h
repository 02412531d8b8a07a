#pragma once
// The data-source values of the current data row, as the print engine's
// per-row preparation fetched them: one value per object bound to a field and
// one per data-source element of combined data. Values carry the stop and
// skip markers of the readers out of band.

#include <map>
#include <utility>
#include <vector>

#include "data/content_value.h"

namespace qb::data {

class RowData {
 public:
  virtual ~RowData() = default;
  // The field value of object i (1-based); an empty text when none was fetched.
  virtual ContentValue objectValue(int objectIndex) const = 0;
  // The value of data-source element `element` (0-based) of object i.
  virtual ContentValue elementValue(int objectIndex, int element) const = 0;
};

// The row values held in memory, as the per-row preparation fills them.
class RowValues : public RowData {
 public:
  void setObjectValue(int objectIndex, ContentValue value) { objects_[objectIndex] = std::move(value); }
  void setElementValue(int objectIndex, int element, ContentValue value) {
    elements_[{objectIndex, element}] = std::move(value);
  }
  void clear() {
    objects_.clear();
    elements_.clear();
  }

  ContentValue objectValue(int objectIndex) const override {
    auto found = objects_.find(objectIndex);
    return found == objects_.end() ? ContentValue() : found->second;
  }
  ContentValue elementValue(int objectIndex, int element) const override {
    auto found = elements_.find({objectIndex, element});
    return found == elements_.end() ? ContentValue() : found->second;
  }

 private:
  std::map<int, ContentValue> objects_;
  std::map<std::pair<int, int>, ContentValue> elements_;
};

}  // namespace qb::data
