// Any byte string given to the label-file reader either is refused or opens a
// document whose written form settles: the repairs that reading makes of a
// current file (a data-source name rebuilt even from an empty one, which an
// early file never stored) happen at most once, after which writing and
// reading give the same bytes. Nothing crashes, hangs or allocates without
// bound.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "fixed_answers.h"
#include "windowless_application.h"

namespace {

using qb::fuzz::FixedAnswers;

qb::file::WriteOptions fixedClock() {
  qb::file::WriteOptions options;
  options.now = [] { return qb::file::LocalDateTime{2019, 3, 5, 14, 7, 0}; };
  return options;
}

std::string reopened(std::string_view image, bool& opened) {
  FixedAnswers answers;
  qb::file::OpenOptions options;
  options.prompts = &answers;
  qb::document::LabelDocument document;
  opened = qb::file::readLabelImage(image, document, options).opened;
  if (!opened) return {};
  return qb::file::writeLabelImage(document, fixedClock());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Early labels are read with their texts measured, which needs fonts.
  qb::fuzz::needGuiApplication();
  bool opened = false;
  const std::string first = reopened(std::string_view(reinterpret_cast<const char*>(data), size), opened);
  if (!opened || first.empty()) return 0;
  bool again = false;
  const std::string second = reopened(first, again);
  if (!again || second.empty()) __builtin_trap();
  bool settled = false;
  const std::string third = reopened(second, settled);
  if (!settled || third != second) __builtin_trap();
  return 0;
}
