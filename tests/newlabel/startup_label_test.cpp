// The first label of a run, made from the new-label defaults without the
// new-label window.
#include "newlabel/startup_label.h"

#include <gtest/gtest.h>

#include "document/colours.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "support/recording_views.h"
#include "support/settings_folder.h"

using namespace qb;

namespace {

class StartupLabel : public newlabeltest::SettingsTest {
 protected:
  platform::FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2))};
  platform::ClockOverride useClock{clock};
  newlabeltest::RecordingViews views;
};

}  // namespace

TEST_F(StartupLabel, NoSettingsFileGivesAWhiteRectangleOnA4) {
  document::LabelDocument doc;
  doc.designHeader.fileTag = "Quilbar";
  doc.designHeader.workName = "old";
  doc.currentFilePath = "kept.qbx";
  render::DesignContext design{doc};
  newlabel::newLabelFromDefaults(design, views);
  const document::LabelPage& page = doc.labelPage;
  EXPECT_FLOAT_EQ(page.width, 90.0f);
  EXPECT_FLOAT_EQ(page.height, 55.0f);
  EXPECT_EQ(page.shape, 0);
  EXPECT_FLOAT_EQ(page.cornerSize, 5.5f);
  EXPECT_EQ(page.backgroundColour, 0xFFFFFF);
  EXPECT_EQ(page.texture, 1);
  EXPECT_EQ(page.textureColour, document::kNoColour);
  EXPECT_FLOAT_EQ(doc.labelSettings.paperWidth, 210.0f);
  EXPECT_FLOAT_EQ(doc.labelSettings.topMargin, 4.0f);
  EXPECT_EQ(doc.documentOpen, 1);
  EXPECT_EQ(doc.currentFilePath, "kept.qbx");  // a fresh start has none to clear
  const document::DesignHeader& h = doc.designHeader;
  EXPECT_EQ(h.fileTag, "Quilbar");
  EXPECT_EQ(h.workName, "");
  EXPECT_EQ(h.buildStamp, 190312);
  EXPECT_EQ(h.password, "");
  EXPECT_EQ(h.showTipOnOpen, 0);
  EXPECT_EQ(h.createdTime, platform::gbk("2024年3月5日9时7分2秒"));
  EXPECT_EQ(h.modifiedTime, h.createdTime);
  EXPECT_FLOAT_EQ(views.paperWidth, 210.0f);
  EXPECT_FLOAT_EQ(views.paperHeight, 297.0f);
  // The window repaints once, with the finished page.
  const std::vector<std::string> expected = {"updates off", "paper size",   "label placed",
                                             "scroll",      "page panel",   "font combos",
                                             "page tab",    "object combo", "updates on"};
  EXPECT_EQ(views.calls, expected);
}

TEST_F(StartupLabel, PageKeys) {
  const struct Row {
    const char* name;
    std::vector<newlabeltest::Setting> settings;
    document::LabelPage expected;
  } rows[] = {
      {"texture by item with its colour",
       {{"Newsice", "diwen", "1"}, {"Newsice", "dwcolor", "255"}},
       {90.0f, 55.0f, 0, 0xFFFFFF, 2, 255, {}, 5.5f, 0, {}}},
      {"no texture has no colour",
       {{"Newsice", "diwen", "0"}, {"Newsice", "dwcolor", "255"}},
       {90.0f, 55.0f, 0, 0xFFFFFF, 1, document::kNoColour, {}, 5.5f, 0, {}}},
      {"an item the combo lacks is no texture",
       {{"Newsice", "diwen", "21"}},
       {90.0f, 55.0f, 0, 0xFFFFFF, 1, document::kNoColour, {}, 5.5f, 0, {}}},
      {"last item, default silver",
       {{"Newsice", "diwen", "20"}},
       {90.0f, 55.0f, 0, 0xFFFFFF, 55, 12632256, {}, 5.5f, 0, {}}},
      {"size, shape, corner and colour",
       {{"Newsice", "width", "40"},
        {"Newsice", "high", "abc"},
        {"Newsice", "shape", "2.9"},
        {"Newsice", "shapejd", "3.25"},
        {"Newsice", "color", "65280"}},
       {40.0f, 0.0f, 2, 65280, 1, document::kNoColour, {}, 3.25f, 0, {}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    write(row.settings);
    EXPECT_EQ(newlabel::labelPageFromDefaults(), row.expected);
  }
}
