#pragma once
// A file that another window has just exported becomes a data source of the
// open label: a new data-source object at the end of the object list, off
// the label, holding a copy of the definition.

#include <functional>
#include <string>

#include "document/label_document.h"
#include "document/object_names.h"

namespace qb::data {

// Where the new source lies: the n-th data-source object (from 0) at
// x = 600 n, y = -600 (0.01 mm), one row of sources 6 mm apart.
document::DocPoint sourcePlace(std::int32_t sourcesBefore);

struct AddSourceHooks {
  document::TextTranslator translate;                      // the name prefix in the UI language
  std::function<void(const std::string& name)> nameAdded;  // puts the name at the top of the object combo
  std::function<void()> listsChanged;                      // refills the pickers and the tree, redraws
};

// Appends the source, makes it the current object and marks the document
// modified (it now holds something its file does not). Returns its 1-based
// position.
int addDataSourceObject(document::LabelDocument& document, const document::DataSourceDef& def,
                        const AddSourceHooks& hooks = {});

}  // namespace qb::data
