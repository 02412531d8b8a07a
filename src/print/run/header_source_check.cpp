#include "print/run/header_source_check.h"

#include "data/run/field_fetch.h"
#include "document/bound_source.h"

namespace qb::print {
namespace {

std::string sourceOf(const document::LabelDocument& document, int index) {
  if (!document::takesFieldContent(document.objectList[static_cast<size_t>(index - 1)].object)) return {};
  return data::objectBinding(document, index).sourceName;
}

int firstObjectNamed(const document::LabelDocument& document, const std::string& name) {
  const int count = static_cast<int>(document.objectList.size());
  for (int i = 1; i <= count; ++i)
    if (document.objectList[static_cast<size_t>(i - 1)].name == name) return i;
  return 0;
}

}  // namespace

std::string headerSourceName(const document::LabelDocument& document, const std::string& name) {
  const int header = firstObjectNamed(document, name);
  return header == 0 ? std::string() : sourceOf(document, header);
}

bool checkHeaderSourceNotShared(const document::LabelDocument& document, const std::string& name) {
  const int count = static_cast<int>(document.objectList.size());
  const int header = firstObjectNamed(document, name);
  // An object that reads no source shares none.
  const std::string source = header == 0 ? std::string() : sourceOf(document, header);
  if (source.empty()) return true;
  for (int i = 1; i <= count; ++i)
    if (i != header && sourceOf(document, i) == source) return false;
  return true;
}

}  // namespace qb::print
