#pragma once
// What the installer tests share: a temporary home folder that the
// installer's desktop places point into, and data files written with the
// same writer the build packs the product with.
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

#include "installer/data_file.h"

namespace qb::installer::test {

// A home of its own: HOME and the XDG folders point into a fresh folder for
// the lifetime of the object and are put back afterwards.
class TemporaryHome {
 public:
  TemporaryHome();
  ~TemporaryHome();
  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;
  std::filesystem::path path() const { return dir_.path().toStdString(); }

 private:
  QTemporaryDir dir_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

// A header of `version` with a title, texts and every option set.
SetupHeader sampleHeader(std::int32_t version);

struct DataFileContent {
  std::vector<FileEntry> files;
  std::vector<TreeEntry> tree;
};

// The product in small: a main program and a text file in section 1, a
// folder "data" with "a.txt" and "ico" with an icon in section 2.
DataFileContent sampleContent();

// The bytes of a whole data file.
std::string dataFileBytes(const SetupHeader& header, const DataFileContent& content);
// Writes them to `path`; the header's dataFilePath and sectionsOffset are
// set as the start-up sets them.
SetupHeader writeDataFile(const std::filesystem::path& path, SetupHeader header,
                          const DataFileContent& content);

// Every regular file and folder below `root`, relative, sorted.
std::vector<std::string> treeOf(const std::filesystem::path& root);

}  // namespace qb::installer::test
