// A GBK label file written by another program keeps its bytes in the
// designer: the shipped examples, and a label whose texts hold the bytes a
// Chinese Windows program writes (the euro sign as code page 936's single
// byte 0x80, a character of GBK's user-defined rows, a pair GBK has since
// given a character, a trail byte of "\"), opened from the 标签 menu, every
// object clicked (which fills the property panel from its texts) and saved:
// what the file holds, every text's bytes among it, reads back as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/sample_labels.h"
#include "support/source_tree.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace qb::apptest {
namespace {

namespace fs = std::filesystem;
using platform::gbk;

// Texts as a code page 936 program stores them.
const std::string kWindowsTexts[] = {
    "\x80"
    "12.50",                          // "€12.50"
    gbk("标签") + "\xAA\xA1",         // a character of the user-defined rows
    "\xFE\x50" + gbk("字"),           // a pair GBK left out, GB18030's U+2E81
    "\x81\x5C" + gbk("路径") + "\\",  // a trail byte of "\"
};

// Every text of an object the user or another program wrote (what the
// program computes, such as a code's last encoding, may change).
std::vector<std::string> textsOf(const document::LayerEntry& e) {
  const document::LabelObject& o = e.object;
  return {e.name,
          e.lockPassword,
          o.alias,
          o.text().text,
          o.text().prefix,
          o.text().suffix,
          o.text().groupSeparator,
          o.text().groupRule,
          o.text().font.face,
          o.paragraph().text,
          o.paragraph().font.face,
          o.barcode().data,
          o.barcode().prefix,
          o.barcode().suffix,
          o.barcode().gs1Layout,
          o.code2d().data,
          o.code2d().prefix,
          o.code2d().suffix,
          o.code2d().gs1Layout,
          o.picture().path};
}

std::vector<std::string> headerTextsOf(const document::DesignHeader& h) {
  return {h.fileTag, h.workName, h.workDescription, h.author,   h.postcode, h.address,
          h.phone,   h.fax,      h.email,           h.homePage, h.password};
}

document::LabelDocument readLabel(const fs::path& file) {
  document::LabelDocument doc;
  std::string path = platform::fromNativePath(file);
  EXPECT_TRUE(file::openLabelFile(path, doc, {}).opened) << file;
  return doc;
}

class GbkLabelBytesTest : public StartedProgramTest {
 protected:
  ProgramStart start() override { return {{}, labelOfSize("150", "140")}; }

  // The examples and a label of the Windows texts, in the user's home.
  std::vector<fs::path> labels() {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(fs::path(QB_SOURCE_DIR) / "examples"))
      if (entry.path().extension() == ".qbx") found.push_back(entry.path());
    document::LabelDocument doc = print::test::sampleSheetLabel(1);
    doc.objectList.resize(1);
    float y = 300;
    for (const std::string& text : kWindowsTexts) {
      doc.objectList.push_back(print::test::textObject(text, 300, y, 5600, y + 600));
      y += 800;
    }
    const fs::path windows = program->home() / "windows.qbx";
    EXPECT_TRUE(file::saveLabelFile(platform::fromNativePath(windows), doc));
    found.push_back(windows);
    return found;
  }

  // Opens the label from the menu and clicks into every object the canvas
  // shows.
  void openAndClickEveryObject(const fs::path& label) {
    if (doc().documentModified != 0) dialogs().answerMessage(platform::MessageAnswer::No);
    dialogs().answerFile(QString::fromStdString(label.string()));
    runMenu(window(), "打开(&O)");
    ASSERT_EQ(doc().documentOpen, 1) << messagesOf(dialogs());
    for (int i = 1; i <= objects(); ++i) {
      const document::LabelObject& o = object(i);
      const QPoint middle = at((o.points[0].x + o.points[1].x) / 2, (o.points[0].y + o.points[1].y) / 2);
      if (!shown().rect().contains(middle)) continue;
      moveTo(middle);
      press(middle);
      release(middle);
    }
  }
};

TEST_F(GbkLabelBytesTest, OpenClickAndSaveKeepEveryText) {
  for (const fs::path& label : labels()) {
    SCOPED_TRACE(label.filename().string());
    const document::LabelDocument before = readLabel(label);
    openAndClickEveryObject(label);
    const fs::path saved = program->home() / ("saved-" + label.filename().string());
    dialogs().answerFile(QString::fromStdString(saved.string()));
    runMenu(window(), "另存为...");
    ASSERT_TRUE(fs::exists(saved)) << messagesOf(dialogs());
    const document::LabelDocument after = readLabel(saved);
    EXPECT_EQ(headerTextsOf(after.designHeader), headerTextsOf(before.designHeader));
    ASSERT_EQ(after.objectList.size(), before.objectList.size());
    for (std::size_t i = 0; i < before.objectList.size(); ++i)
      EXPECT_EQ(textsOf(after.objectList[i]), textsOf(before.objectList[i]))
          << "object " << i + 1 << " " << platform::gbkToUtf8(before.objectList[i].name);
  }
  // The Windows texts themselves, byte for byte.
  const document::LabelDocument windows = readLabel(program->home() / "saved-windows.qbx");
  for (std::size_t i = 0; i < std::size(kWindowsTexts); ++i)
    EXPECT_EQ(windows.objectList[i + 1].object.text().text, kWindowsTexts[i]);
}

}  // namespace
}  // namespace qb::apptest
