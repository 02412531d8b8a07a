#pragma once
// The value of one bound field for one label record during a run: the
// source found by name, its record read once into the run's cache however
// many objects bind to it, and the answer the value, the skip marker (leave
// the object out) or the stop marker (end the job).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/content_value.h"
#include "data/run/source_cache.h"
#include "document/label_document.h"
#include "document/source_binding.h"

namespace qb::data {

struct FieldRequest {
  // Use the print settings' quantity field instead of an object's binding.
  bool quantityBinding = false;
  // Use this binding (source name, field name, field number) instead.
  std::optional<document::SourceBinding> binding{};
};

// The binding object i (1-based) holds for its type; an empty source name
// for a type without one.
document::SourceBinding objectBinding(const document::LabelDocument& document, int objectIndex);

// The values of record n (from 1 within the source's range or statement
// result) of the source `def`, in the order the fields of a run find them
// (fieldPosition); nothing when the store does not open, its statement
// fails or it has no such record. `entry` is the source's entry of a run
// of its own, opened here and left open.
std::optional<std::vector<std::string>> fetchRecordValues(const document::DataSourceDef& def,
                                                          SourceCacheEntry& entry, std::int32_t recordNumber,
                                                          std::string_view labelFilePath);

// Field f of record n (from 1 within the source's range or statement result)
// of the source the binding names. The cache must have been built for the
// run (openSourcesForRun). Messages go through the cache, once per run.
ContentValue fetchFieldValue(const document::LabelDocument& document, SourceCache& cache, int objectIndex,
                             std::int32_t recordNumber, const FieldRequest& request = {});

}  // namespace qb::data
