// Every label shipped in examples/ opens with the label-file reader and keeps
// its texts as GBK, the encoding the program writes them in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "document/object_names.h"
#include "file/label_file_reader.h"
#include "platform/text.h"
#include "support/source_tree.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> shippedExamples() {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(fs::path(QB_SOURCE_DIR) / "examples"))
    if (entry.path().extension() == ".qbx") found.push_back(entry.path());
  return found;
}

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Decodes as GBK without a replacement character and encodes back to the same bytes.
bool validGbk(const std::string& text) {
  const std::string utf8 = qb::platform::gbkToUtf8(text);
  return utf8.find("\xEF\xBF\xBD") == std::string::npos && qb::platform::utf8ToGbk(utf8) == text;
}

TEST(ShippedExamples, OpenAndNameTheirObjectsInGbk) {
  const std::vector<fs::path> examples = shippedExamples();
  ASSERT_FALSE(examples.empty());
  for (const fs::path& example : examples) {
    SCOPED_TRACE(example.string());
    std::string path = example.string();
    qb::document::LabelDocument document;
    ASSERT_TRUE(qb::file::openLabelFile(path, document, {}).opened);
    ASSERT_FALSE(document.objectList.empty());
    const std::string stored = bytesOf(example);
    for (const qb::document::LayerEntry& entry : document.objectList) {
      // The reader repairs a name it cannot read; the name must be the file's own.
      EXPECT_NE(stored.find(entry.name), std::string::npos) << qb::platform::gbkToUtf8(entry.name);
      EXPECT_TRUE(validGbk(entry.name)) << qb::platform::gbkToUtf8(entry.name);
      // A name the program made: its type's prefix, then its number.
      EXPECT_EQ(qb::document::makeObjectName(entry.object.objectType(), entry.name), entry.name)
          << qb::platform::gbkToUtf8(entry.name);
    }
  }
}

}  // namespace
