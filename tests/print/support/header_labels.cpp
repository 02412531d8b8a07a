#include "support/header_labels.h"

#include "document/content_modes.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/sample_labels.h"

namespace qb::print::test {

document::LabelDocument serialHeaderFile() {
  document::LabelDocument header;
  header.labelPage = labelOf(80, 60);
  // The block starts at the text's corner: the header file's own margin
  // does not reach the page.
  document::LayerEntry serial = textObject("001", 700, 400, 5700, 1200);
  serial.object.text.contentMode = static_cast<int>(document::TextContentMode::Serial);
  serial.object.text.serial.step = 2;
  serial.object.text.font.size = 14;
  serial.object.text.fontSize = 14;
  header.objectList.push_back(serial);
  header.objectList.push_back(eanSerialObject("4006381333931", 700, 1400, 4700, 3400));
  return header;
}

document::LabelDocument labelWithHeaderFile(const std::string& headerPath, int labels) {
  document::LabelDocument doc = sampleSheetLabel(labels);
  doc.labelPage.width = 150;
  doc.labelPage.height = 150;
  auto& s = doc.labelSettings;
  s.topMargin = 60;
  s.leftMargin = 30;
  s.printPageNumbers = 0;
  s.cutLineStyle = 0;
  s.printHeader = 1;
  s.header.kind = static_cast<std::int32_t>(document::HeaderKind::File);
  s.header.filePath = headerPath;
  s.header.topMargin = 10;
  s.header.leftMargin = 10;
  doc.objectList.clear();
  doc.objectList.push_back(rectangleObject(100, 100, 14900, 14900));
  doc.objectList.push_back(textObject(platform::gbk("标签正文"), 1000, 1000, 8000, 2000));
  return doc;
}

bool saveLabel(const std::string& path, document::LabelDocument document) {
  return file::saveLabelFile(platform::fromNativePath(path), document);
}

}  // namespace qb::print::test
