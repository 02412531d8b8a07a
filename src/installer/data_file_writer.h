#pragma once
// Writes installer data files: the build's packing step and the tests'
// fixtures use it, so that both sides share one layout.
#include <string>

#include "installer/data_file.h"

namespace qb::installer {

class DataFileWriter {
 public:
  // Writes the header of `header.formatVersion`: the shortcut rows only from
  // version 3 on, the program-group flag only from version 4 on.
  explicit DataFileWriter(const SetupHeader& header);

  void beginFiles(std::int32_t count);
  void addFile(const FileEntry& entry);  // content written only when size >= 0
  void beginTree(std::int32_t count);
  void addTree(const TreeEntry& entry);

  const std::string& bytes() const { return bytes_; }
  bool writeTo(const std::string& path) const;

  // The encodings, for fixtures that build a damaged file by hand.
  static std::string intBytes(std::int32_t value);
  static std::string blockBytes(const std::string& bytes);

 private:
  void putInt(std::int32_t value) { bytes_ += intBytes(value); }
  void putBlock(const std::string& bytes) { bytes_ += blockBytes(bytes); }
  std::string bytes_;
};

}  // namespace qb::installer
