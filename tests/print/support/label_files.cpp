#include "support/label_files.h"

#include <gtest/gtest.h>

#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "support/sample_labels.h"

namespace qb::print::test {

document::LabelDocument bareSheetLabel(float width, float height, bool pixelDriver, int dpi) {
  document::LabelDocument made = sampleSheetLabel(1);
  made.labelPage.width = width;
  made.labelPage.height = height;
  made.labelSettings.printPageNumbers = 0;
  made.labelSettings.cutLineStyle = 0;
  made.labelSettings.pixelDriver = pixelDriver ? 1 : 0;
  made.labelSettings.designDpi = pixelDriver ? dpi : 0;
  made.objectList.clear();
  return made;
}

document::LabelDocument reopenedLabelFile(const QTemporaryDir& dir, document::LabelDocument made,
                                          const std::string& name) {
  const std::string path = platform::fromNativePath(dir.filePath(QString::fromStdString(name)).toStdString());
  EXPECT_TRUE(file::saveLabelFile(path, made));
  document::LabelDocument opened;
  std::string opening = path;
  EXPECT_TRUE(file::openLabelFile(opening, opened, {}).opened);
  opened.documentOpen = 1;
  return opened;
}

}  // namespace qb::print::test
