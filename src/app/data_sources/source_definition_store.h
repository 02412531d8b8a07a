#pragma once
// What every data-source window's OK does with the definition it built: the
// edited object gets a copy of the working definition, or, when there was
// nothing usable to store, only loses its kind. Outside the wizard the
// pickers are refilled, the bindings repaired and one undo step taken.

#include <string>
#include <string_view>

#include "document/data_source_def.h"

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

// The working definition the windows fill (a drawn data-source object
// starts as a copy of it).
document::DataSourceDef& workingSourceDefinition();

// The definition of the document's current object when it is a data-source
// object.
document::DataSourceDef* editedSourceDefinition(document::LabelDocument& document);

// A name typed into a window's file box, trimmed, and the path it opens:
// joined to the folder of the document's label file when relative.
std::string trimmedName(std::string_view gbkText);
std::string openedPath(const document::LabelDocument& document, std::string_view gbkName);

// A regular file (or anything but a folder) lies at the model path.
bool sourceFileExists(const std::string& path);

// The current object's definition becomes a copy of the working one.
void storeWorkingDefinition(document::LabelDocument& document);
// The current object's definition gets kind 0, its other members kept;
// `refillPickers`: the panel's data-source combos are filled again.
void withdrawSourceKind(document::LabelDocument& document, bool refillPickers = false);

}  // namespace qb::app
