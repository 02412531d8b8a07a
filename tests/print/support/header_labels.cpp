#include "support/header_labels.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "barcode/linear/check_digits.h"
#include "document/content_modes.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/decode.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"

namespace qb::print::test {

document::LabelDocument serialHeaderFile() {
  document::LabelDocument header;
  header.labelPage = labelOf(80, 60);
  // The block starts at the text's corner: the header file's own margin
  // does not reach the page.
  document::LayerEntry serial = textObject("001", 700, 400, 5700, 1200);
  serial.object.text().contentMode = static_cast<int>(document::TextContentMode::Serial);
  serial.object.text().serial.step = 2;
  serial.object.text().font.size = 14;
  serial.object.text().fontSize = 14;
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

bool expectHeaderCopies(const std::string& pdf, int pages) {
  const PdfInfo info = pdfInfo(pdf);
  if (!info.ran) return false;
  EXPECT_EQ(info.pages, pages);
  for (int n = 1; n <= std::min(pages, info.pages); ++n) {
    SCOPED_TRACE("page " + std::to_string(n));
    char serial[16];
    std::snprintf(serial, sizeof serial, "%03d", 2 * n - 1);
    const std::string text = pageText(pdf, n);
    EXPECT_NE(text.find(serial), std::string::npos) << text;
    const QImage page = rasterPage(pdf, n);
    if (page.isNull()) return false;
    const qb::test::Decoded decoded = qb::test::decodeImage(
        cropMm100(page, kHeaderEanX1 - 500, kHeaderEanY1 - 300, kHeaderEanX2 + 500, kHeaderEanY2 + 300),
        {.format = "EAN13", .characterSet = {}});
    const std::string twelve = std::to_string(400638133393LL + n - 1);
    EXPECT_TRUE(decoded.ok) << decoded.error;
    if (decoded.ok) {
      EXPECT_EQ(decoded.text, twelve + barcode::computeCheckDigit(barcode::Symbology::Ean13, twelve, 0));
    }
  }
  return true;
}

bool saveLabel(const std::string& path, document::LabelDocument document) {
  return file::saveLabelFile(platform::fromNativePath(path), document);
}

}  // namespace qb::print::test
