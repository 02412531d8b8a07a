// Any byte string read as the page-header file of a label either is refused
// or gives objects that can be made ready for a run: moved to the origin
// and renamed above a label's names. Nothing crashes, reaches undefined
// behaviour, hangs or allocates without bound, whatever counts and lengths
// the bytes claim.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "file/header_file_objects.h"
#include "file/header_file_reader.h"
#include "fixed_answers.h"
#include "windowless_application.h"

namespace {

using qb::fuzz::FixedAnswers;

// A label with one object of each type, numbered high, for the renaming.
std::vector<qb::document::LayerEntry> designObjects() {
  std::vector<qb::document::LayerEntry> objects;
  for (std::int32_t code = 1; code <= qb::document::kObjectTypeCount; ++code) {
    const qb::document::ObjectType type = qb::document::objectTypeOf(code);
    qb::document::LayerEntry entry;
    entry.object.setKind(type);
    entry.name = qb::document::objectTypePrefix(type) + "2147483647";
    objects.push_back(entry);
  }
  return objects;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Early labels are read with their texts measured, which needs fonts.
  qb::fuzz::needGuiApplication();
  FixedAnswers answers;
  qb::file::OpenOptions options;
  options.prompts = &answers;
  qb::file::HeaderFileRead read =
      qb::file::readHeaderLabelImage(std::string_view(reinterpret_cast<const char*>(data), size), options);
  if (!read.read) return 0;
  qb::file::moveHeaderObjectsToOrigin(read.objects);
  static const std::vector<qb::document::LayerEntry> design = designObjects();
  qb::file::renumberHeaderObjectNames(design, read.objects);
  return 0;
}
