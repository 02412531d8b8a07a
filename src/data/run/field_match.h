#pragma once
// The fields a label's bindings name, matched against the fields its
// sources hold now. A binding keeps its field's name and the column it
// stood at when it was made; a workbook or table gains, loses and reorders
// columns after that, so before a label is shown or printed every binding
// that names a field is given the column its name stands at now, and a
// name the source no longer holds is reported instead of reading whatever
// column took its place.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/label_document.h"

namespace qb::data {

// A binding whose field its source no longer holds.
struct LostField {
  int objectIndex = 0;     // 1-based; 0 the print settings' quantity field
  std::string objectName;  // the object's display name (GBK); "" for the quantity field
  std::string sourceName;
  std::string fieldName;
};

struct FieldMatchOptions {
  // Also ask the database servers (a print connects to them anyway); the
  // designer's open reads only the sources that are files.
  bool reachServers = false;
  // Sources not to ask: a server found unreachable by the count before.
  std::vector<std::string> skippedSources{};
};

// Every field name the source holds now, in column order: the columns of
// the result the print reads. Nothing for a text file (its fields are
// numbered, not named), for a server when `reachServers` is false, and for
// a store that does not open or lists no field.
std::optional<std::vector<std::string>> currentFieldNames(const document::DataSourceDef& def,
                                                          std::string_view labelFilePath, bool reachServers);

// Matches every binding of the document that names a field (objects,
// data-source elements of combined data and the quantity field) by its name
// to the column the field stands at now, and the definition's chosen
// fields and field list with them. A binding without a stored name (a label
// of an older version) and a source whose names are not read keep their
// numbers. The bindings whose field is gone keep their names, are given a
// number that reads no field, and are returned in object order.
std::vector<LostField> matchBoundFields(document::LabelDocument& document, const FieldMatchOptions& options);

// What the user is told of lost fields (GBK, simplified Chinese: the
// message box translates it as it does the print's other refusals): one
// line per binding, naming the object, the field and the source.
std::string lostFieldsText(const std::vector<LostField>& lost);

// The line a print refused for lost fields ends with, and the question the
// designer asks of them when a label is opened (GBK, as lostFieldsText).
std::string lostFieldsPrintNote();
std::string lostFieldsQuestion();

// Ends the bindings of lost fields: each object falls back to its plain
// content (as the bindings of a deleted source do), each data-source
// element of combined data is removed from its list (the object goes back
// to its fixed content when the list is left empty), the quantity field is
// no longer read.
void unbindLostFields(document::LabelDocument& document, const std::vector<LostField>& lost);

}  // namespace qb::data
