#include "print/run/header_file_reading.h"

#include <utility>

namespace qb::print {

void HeaderFileReading::readAhead(const document::LabelDocument& label, const file::OpenOptions& options) {
  ahead_.reset();
  if (!printsHeaderFile(label)) return;
  const std::string path = labelHeaderFilePath(label);
  ahead_ = ReadAhead{path, file::readHeaderLabelFile(path, options)};
}

void HeaderFileReading::load(const document::LabelDocument& label, const file::OpenOptions& options) {
  run_ = {};
  std::optional<ReadAhead> ahead = std::exchange(ahead_, std::nullopt);
  if (!printsHeaderFile(label)) return;
  const std::string path = labelHeaderFilePath(label);
  file::HeaderFileRead read =
      ahead && ahead->path == path ? std::move(ahead->read) : file::readHeaderLabelFile(path, options);
  run_ = prepareHeaderFile(label, std::move(read), options.translate);
}

}  // namespace qb::print
