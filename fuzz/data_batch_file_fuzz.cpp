// Any byte string given to the batch data file reader is refused or read as
// a grid that writes back to exactly those bytes; nothing crashes or
// allocates beyond what the bytes can hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/batch/batch_data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<qb::data::BatchGrid> grid = qb::data::readBatchData(bytes);
  if (grid && qb::data::writeBatchData(*grid) != bytes) __builtin_trap();
  return 0;
}
