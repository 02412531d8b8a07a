#pragma once
// Documents for the label-file tests, built in the form the reader gives
// back (names under their prefixes, lists only where their switch keeps
// them), and a scripted stand-in for the open prompts.

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "file/open_prompts.h"

namespace qb::document {
// Test output names the objects instead of dumping the record's bytes.
inline void PrintTo(const LabelDocument& document, std::ostream* out) {
  *out << "document of " << document.objectList.size() << " objects";
}
inline void PrintTo(const LayerEntry& entry, std::ostream* out) {
  *out << "object of type " << typeCode(entry.object.objectType());
}
}  // namespace qb::document

namespace qb::file::testing {

// A fixed clock: 5 March 2019, 14:07:00.
WriteOptions fixedClock();

// One named document of the catalogue.
struct CatalogueDocument {
  std::string name;
  document::LabelDocument document;
};
std::vector<CatalogueDocument> fixtureCatalogue();
inline void PrintTo(const CatalogueDocument& entry, std::ostream* out) { *out << entry.name; }

// A document with the given objects and settings that read back unchanged.
document::LabelDocument documentWith(std::vector<document::LayerEntry> objects);
document::LayerEntry objectOf(document::ObjectType type, int number);

// Fully set nested records.
document::CombinedElement combinedElement(int kind, bool asSerialStart);
document::MultiColourSettings coloursOn();

class ScriptedPrompts : public OpenPrompts {
 public:
  // Each answer is the text typed, or nothing for a cancelled box.
  explicit ScriptedPrompts(std::deque<std::optional<std::string>> answers = {})
      : answers_(std::move(answers)) {}
  bool askPassword(const std::string& title, std::string& entered) override;
  void showError(const std::string& message) override { errors.push_back(message); }

  std::vector<std::string> titles;
  std::vector<std::string> errors;

 private:
  std::deque<std::optional<std::string>> answers_;
};

}  // namespace qb::file::testing
