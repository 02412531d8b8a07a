// The installer's data file comes from outside: its header and both sections
// are read as the install step reads them, bounded by the file's own size.
// A header that reads is written again and must read back the same.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "installer/data_file.h"
#include "installer/data_file_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qb::installer;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::istringstream in(bytes);
  HeaderResult read = readSetupHeader(in);
  if (read.error != DataFileError::None) return 0;

  SectionReader sections(in, read.header.sectionsOffset);
  std::int64_t files = 0;
  while (sections.nextFile()) ++files;
  if (files > sections.fileCount()) __builtin_trap();
  const std::int32_t tree = sections.treeCount();
  std::int32_t k = 0;
  while (auto entry = sections.nextTree()) {
    ++k;
    // Every path ends at the top within the entries read so far.
    if (sections.treePath(k).size() > static_cast<std::size_t>(k)) __builtin_trap();
  }
  if (k > tree) __builtin_trap();

  const std::string once = DataFileWriter(read.header).bytes();
  std::istringstream again(once);
  HeaderResult reread = readSetupHeader(again);
  if (reread.error != DataFileError::None || DataFileWriter(reread.header).bytes() != once) __builtin_trap();
  return 0;
}
