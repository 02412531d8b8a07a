#pragma once
// The starter set of the template library: the common A4 label sheets and
// thermal label rolls, each an empty label made as the new-label window
// makes one from its fields, in the category folder the library shows.
// The installer ships them (resources/Template, made by
// qb-starter-templates); this table is their one source.
#include <filesystem>
#include <span>
#include <string>

#include "document/label_document.h"
#include "newlabel/new_label_fields.h"

namespace qb::newlabel {

struct StarterTemplate {
  const char* category;  // the library's folder (UTF-8)
  const char* name;      // the file name without ".qbx" (UTF-8)
  const char* description;
  NewLabelFields fields;
};

std::span<const StarterTemplate> starterTemplates();

// The label of a starter template, as 新建标签's OK makes it from the
// fields (settings, page, header).
document::LabelDocument starterLabel(const StarterTemplate& entry);

// Writes every starter template under `library` (category/name.qbx);
// false when one is not written.
bool writeStarterTemplates(const std::filesystem::path& library);

}  // namespace qb::newlabel
