// Applying the panel's groups back to the current object: each control
// change gives the record it names, one redraw and one snapshot; hidden and
// locked objects keep their values.
#include <gtest/gtest.h>

#include <functional>

#include "document/colours.h"
#include "editor/panel/panel_names.h"
#include "platform/text.h"
#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

using document::LabelObject;

// Sets controls on the panel model, raises the event a user would cause, and compares the stored
// object with the expected values. A table row pairs an object type with such a change and a check
// of the result. One loop runs the whole table, rebuilding the document, selecting the object and
// clearing the recorded view calls before each row, so no row sees what another left behind. The
// tests after it cover what the table cannot: repeated turns, objects that refuse changes, no
// current object, and a disabled box whose value is still stored.
struct ApplyCase {
  const char* name;
  int type;
  // Must raise one applying event in total. The loop compares the whole list of view calls, so a
  // second apply would add another redraw and snapshot and fail the row.
  std::function<void(PanelModel&, editor::PanelEvents&)> change;
  std::function<void(const LabelObject&)> check;
};

const ApplyCase kCases[] = {
    {"line width spun up", 1,
     [](PanelModel& p, editor::PanelEvents& e) {
       // Item 0 is stored as pen style 1, the item's position plus one.
       p.setCurrentIndex(qb::editor::panel::直线笔类型组合框, 0);
       p.setText(qb::editor::panel::直线边框粗细, "0.3");
       // One step up adds 0.1, so 0.3 becomes 0.4.
       e.spinner(qb::editor::panel::直线边框粗细, +1);
     },
     [](const LabelObject& o) {
       EXPECT_EQ(o.line().penStyle, 1);
       EXPECT_FLOAT_EQ(o.line().width, 0.4f);
       // The change does not touch the arrow, so applying the group must leave the fixture's value
       // in place.
       EXPECT_EQ(o.line().startArrow, 1);
     }},
    {"line width never below 0.1", 1,
     [](PanelModel& p, editor::PanelEvents& e) {
       // Text that is not a number ends at the lower limit of 0.1, not at zero.
       p.setText(qb::editor::panel::直线边框粗细, "abc");
       e.enterKey(qb::editor::panel::直线边框粗细);
     },
     [](const LabelObject& o) { EXPECT_FLOAT_EQ(o.line().width, 0.1f); }},
    {"arrow size truncated", 1,
     [](PanelModel& p, editor::PanelEvents& e) {
       // The fraction is dropped, not rounded: 2.9 gives 2, where rounding would give 3.
       p.setText(qb::editor::panel::直线箭头大小, "2.9");
       e.textChanged(qb::editor::panel::直线箭头大小);
     },
     [](const LabelObject& o) { EXPECT_EQ(o.line().arrowSize, 2); }},
    {"circle pattern hatch gets a white fill", 2,
     [](PanelModel& p, editor::PanelEvents& e) {
       p.setCurrentIndex(qb::editor::panel::圆形底纹组合框, 7);
       e.itemSelected(qb::editor::panel::圆形底纹组合框);
     },
     [](const LabelObject& o) {
       // Item 7 carries hatch code 10. The code comes from the item's own value; position plus one
       // would give 8.
       EXPECT_EQ(o.circle().hatchStyle, 10);
       // No fill colour is set in this row, so the white has to come from choosing the hatch.
       EXPECT_EQ(o.circle().fillColour, 0xFFFFFF);
     }},
    {"circle fill colour", 2,
     [](PanelModel& p, editor::PanelEvents& e) {
       p.setColour(qb::editor::panel::圆形底色选择器, 0x123456);
       e.colourChanged(qb::editor::panel::圆形底色选择器);
     },
     [](const LabelObject& o) { EXPECT_EQ(o.circle().fillColour, 0x123456); }},
    {"rectangle rounded corners", 3,
     [](PanelModel& p, editor::PanelEvents& e) {
       // Ticking the box enables the corner size and applies it.
       p.setChecked(qb::editor::panel::矩形圆角选择框, true);
       e.clicked(qb::editor::panel::矩形圆角选择框);
       EXPECT_TRUE(p.enabled(qb::editor::panel::矩形圆角角度));
     },
     [](const LabelObject& o) {
       EXPECT_EQ(o.rectangle().rounded, 1);
       // The 3.0 is what the corner box already showed while it was disabled. The one box supplies
       // both the width and the height.
       EXPECT_FLOAT_EQ(o.rectangle().cornerWidth, 3.0f);
       EXPECT_FLOAT_EQ(o.rectangle().cornerHeight, 3.0f);
     }},
    {"gradient without direction repeats colour 1", 4,
     [](PanelModel& p, editor::PanelEvents& e) {
       p.setCurrentIndex(qb::editor::panel::渐变方向组合框, 0);
       e.itemSelected(qb::editor::panel::渐变方向组合框);
     },
     [](const LabelObject& o) {
       EXPECT_EQ(o.gradient().direction, 0);
       // The fixture's second colour is 0x00FF00. Without a direction the list keeps its two
       // entries, and the second becomes a copy of the first.
       EXPECT_EQ(o.gradient().colours, (std::vector<std::int32_t>{0x0000FF, 0x0000FF}));
     }},
    {"diamond border colour", 5,
     [](PanelModel& p, editor::PanelEvents& e) {
       p.setColour(qb::editor::panel::菱形边框颜色, 0xABCDEF);
       e.colourChanged(qb::editor::panel::菱形边框颜色);
     },
     [](const LabelObject& o) { EXPECT_EQ(o.diamond().borderColour, 0xABCDEF); }},
    {"polygon keeps its vertices", 13,
     [](PanelModel& p, editor::PanelEvents& e) {
       p.setText(qb::editor::panel::多边形边框粗细, "0.26");
       e.enterKey(qb::editor::panel::多边形边框粗细);
     },
     [](const LabelObject& o) {
       // Widths are rounded to one decimal, so 0.26 is stored as 0.3.
       EXPECT_FLOAT_EQ(o.polygon().borderWidth, 0.3f);
       // The vertices have no control on the page; applying the border must not drop them.
       EXPECT_EQ(o.polygon().vertices.size(), 3u);
     }},
    {"curve roughness moves the box", 12,
     [](PanelModel& p, editor::PanelEvents& e) {
       p.setText(qb::editor::panel::曲线粗糙值, "8");
       e.enterKey(qb::editor::panel::曲线粗糙值);
     },
     [](const LabelObject& o) {
       EXPECT_EQ(o.curve().roughness, 8);
       EXPECT_FLOAT_EQ(o.points[0].x, 0.0f);
       EXPECT_FLOAT_EQ(o.points[1].x, 1500.0f);
       // The lower edge is checked only as lying strictly between 0 and 1000, so the exact height
       // the new roughness gives is not fixed here.
       EXPECT_GT(o.points[1].y, 0.0f);
       EXPECT_LT(o.points[1].y, 1000.0f);
     }},
    {"paragraph font size typed as 小四", 6,
     [](PanelModel& p, editor::PanelEvents& e) {
       // The size is typed by name, not picked from the list, and must still be stored as the
       // number 12.
       p.setText(qb::editor::panel::段落字号组合框, "小四");
       e.enterKey(qb::editor::panel::段落字号组合框);
     },
     [](const LabelObject& o) {
       EXPECT_EQ(o.paragraph().font.size, 12);
       // The model holds the face name in GBK, so the expected text is converted before comparing.
       EXPECT_EQ(o.paragraph().font.face, platform::gbk("黑体"));
       EXPECT_EQ(o.paragraph().contentMode, 2);
     }},
    {"paragraph alignment and colour", 6,
     [](PanelModel& p, editor::PanelEvents& e) {
       // No colour event follows. The alignment button applies the colour as well, which shows
       // that one event writes the other controls of its group too.
       p.setColour(qb::editor::panel::字颜色, 0x00FF00);
       e.toolbarButton(qb::editor::panel::字对齐工具条, 2);
     },
     [](const LabelObject& o) {
       EXPECT_EQ(o.paragraph().alignment, 2);
       EXPECT_EQ(o.paragraph().textColour, 0x00FF00);
     }},
    {"picture mirrored left to right", 7,
     [](PanelModel&, editor::PanelEvents& e) { e.toolbarButton(qb::editor::panel::图片工具条, 0); },
     [](const LabelObject& o) {
       EXPECT_EQ(o.picture().mirrorHorizontal, 1);
       EXPECT_EQ(o.picture().mirrorVertical, 0);
       // Mirroring sets a flag and leaves the box where it is, so the right edge is still 1200.
       EXPECT_FLOAT_EQ(o.points[1].x, 1200.0f);
     }},
    {"picture turned clockwise about its centre", 7,
     [](PanelModel&, editor::PanelEvents& e) { e.toolbarButton(qb::editor::panel::图片工具条, 2); },
     [](const LabelObject& o) {
       EXPECT_EQ(o.picture().rotation, 90);
       // The turned box is 500 wide and 1000 high about the centre (700, 550). Turned back about
       // that centre it spans x from 200 to 1200, which agrees with the right edge in the
       // mirroring row.
       EXPECT_FLOAT_EQ(o.points[0].x, 450.0f);
       EXPECT_FLOAT_EQ(o.points[0].y, 50.0f);
       EXPECT_FLOAT_EQ(o.points[1].x, 950.0f);
       EXPECT_FLOAT_EQ(o.points[1].y, 1050.0f);
     }},
    {"picture transparent colour off", 7,
     [](PanelModel&, editor::PanelEvents& e) { e.clicked(qb::editor::panel::图片透明色选择框); },
     [](const LabelObject& o) { EXPECT_EQ(o.picture().transparentColour, document::kNoColour); }},
    {"picture greyscale keeps the threshold", 7,
     [](PanelModel&, editor::PanelEvents& e) { e.clicked(qb::editor::panel::颜色效果单选框2); },
     [](const LabelObject& o) {
       // The second radio button stores effect 1, one less than its number. The threshold belongs
       // to binarising but is kept while greyscale is chosen.
       EXPECT_EQ(o.picture().colourEffect, 1);
       EXPECT_EQ(o.picture().threshold, 5);
     }},
};

class PanelApplyTest : public PanelLogicTest {};

TEST_F(PanelApplyTest, EachGroupWritesItsRecordWithOneSnapshotAndOneRedraw) {
  for (const ApplyCase& c : kCases) {
    SCOPED_TRACE(c.name);
    doc = fixtureDocument();
    // The returned number counts from 1, while objectList is indexed from 0, hence the n - 1
    // below.
    int n = select(c.type);
    // Cleared after select(), so that the calls compared below come from the change and not from
    // the selection.
    views = RecordingViews();
    c.change(panel, events);
    c.check(doc.objectList[size_t(n - 1)].object);
    // The order counts too: the redraw comes before the snapshot.
    EXPECT_EQ(views.calls, (std::vector<std::string>{"redraw", "snapshot"}));
    EXPECT_EQ(views.focusToCanvas, 1);
  }
}

TEST_F(PanelApplyTest, FourClockwiseTurnsComeBack) {
  int n = select(7);
  LabelObject before = doc.objectList[size_t(n - 1)].object;
  int rotations[4];
  for (int i = 0; i < 4; ++i) {
    events.toolbarButton(qb::editor::panel::图片工具条, 2);
    rotations[i] = doc.objectList[size_t(n - 1)].object.picture().rotation;
  }
  // Three quarter turns are stored as -90, not 270, and the fourth gives 0 again.
  EXPECT_EQ(std::vector<int>(rotations, rotations + 4), (std::vector<int>{90, 180, -90, 0}));
  // Width and height swap about the centre at each turn, so after four turns the corners must
  // equal the first ones exactly, with no drift.
  EXPECT_EQ(doc.objectList[size_t(n - 1)].object.points, before.points);
  // Button 3 turns the other way, from 0 straight to -90.
  events.toolbarButton(qb::editor::panel::图片工具条, 3);
  EXPECT_EQ(doc.objectList[size_t(n - 1)].object.picture().rotation, -90);
}

TEST_F(PanelApplyTest, HiddenAndLockedObjectsKeepTheirValues) {
  for (int flag : {0, 1}) {
    doc = fixtureDocument();
    int n = select(2);
    // The flag is set after select(), so the page was filled while the object could still be
    // changed. The reference stays good because doc is next replaced at the start of the following
    // round.
    document::LayerEntry& entry = doc.objectList[size_t(n - 1)];
    (flag == 0 ? entry.hidden : entry.locked) = 1;
    document::LabelObject before = entry.object;
    views = RecordingViews();
    panel.setText(qb::editor::panel::圆形边框粗细, "2.0");
    events.enterKey(qb::editor::panel::圆形边框粗细);
    EXPECT_EQ(entry.object, before) << (flag == 0 ? "hidden" : "locked");
    EXPECT_EQ(views.snapshots, 0);
    EXPECT_EQ(views.redraws, 0);
    // A locked object's page shows its own value again.
    if (flag == 1) {
      // The typed 2.0 is thrown away and the box goes back to the stored 0.5.
      EXPECT_EQ(panel.text(qb::editor::panel::圆形边框粗细), "0.5");
    }
  }
}

TEST_F(PanelApplyTest, NoCurrentObjectOnlyNormalisesTheControl) {
  select(1);
  // The line's page is already filled at this point, so its controls still answer events although
  // no object is current.
  doc.currentObject = 0;
  // Copied after the current object is cleared, so that this step does not count as a difference
  // in the comparison.
  document::LabelDocument before = doc;
  panel.setText(qb::editor::panel::直线边框粗细, "0.26");
  events.enterKey(qb::editor::panel::直线边框粗细);
  // The control's text is still tidied to one decimal: 0.26 becomes 0.3.
  EXPECT_EQ(panel.text(qb::editor::panel::直线边框粗细), "0.3");
  EXPECT_TRUE(doc == before);
  EXPECT_EQ(views.snapshots, 0);
}

TEST_F(PanelApplyTest, PenOtherThanSolidDisablesTheWidthButStoresIt) {
  int n = select(2);
  panel.setCurrentIndex(qb::editor::panel::圆形笔类型组合框, 1);
  events.itemSelected(qb::editor::panel::圆形笔类型组合框);
  EXPECT_FALSE(panel.enabled(qb::editor::panel::圆形边框粗细));
  // Item 1 is stored as pen style 2.
  EXPECT_EQ(doc.objectList[size_t(n - 1)].object.circle().penStyle, 2);
  // The disabled box still supplies its value, so the width of 0.5 survives the change of pen.
  EXPECT_FLOAT_EQ(doc.objectList[size_t(n - 1)].object.circle().borderWidth, 0.5f);
}

}  // namespace
}  // namespace qb::editortest
