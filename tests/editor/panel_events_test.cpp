// The panel's single-control events that do more than apply a group: the
// label page's background controls, the picture's replace button and
// toolbar, the text page's font size and the barcode's bearer bars.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "document/colours.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/page_tables.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/properties/panel_fill.h"
#include "platform/text.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

// Raises single events on the panel and checks both the document and the calls recorded by the
// views. Label page controls are judged by the change records handed to the views, and object
// controls by the stored object together with the number of redraws and snapshots. Routes added to
// the events object see an event before the panel's own handlers and can keep it from them. File
// dialogs are answered from a script prepared before the click, so no window has to be operated.
class PanelEventsTest : public PanelLogicTest {
 protected:
  // Here n counts from 1, as returned by select(). The reference is good until objectList grows or
  // doc is replaced.
  document::LabelObject& object(int n) { return doc.objectList[size_t(n - 1)].object; }
};

TEST_F(PanelEventsTest, LabelPageControlsGiveOnlyTheirOwnValues) {
  // With no object current and the label page in front, the fill puts the panel into the state the
  // label's background controls work in.
  doc.currentObject = 0;
  panel.setCurrentIndex(qb::editor::main_window::选择夹2, editor::kLabelPage);
  editor.fillPropertyPanel(0);
  panel.setColour(qb::editor::panel::底色选择器, 0x00FFFF);
  events.colourChanged(qb::editor::panel::底色选择器);
  panel.setColour(qb::editor::panel::底纹颜色选择器, 0x0000FF);
  events.colourChanged(qb::editor::panel::底纹颜色选择器);
  panel.setCurrentIndex(qb::editor::panel::底纹组合框, 0);
  events.itemSelected(qb::editor::panel::底纹组合框);
  // Stops the test here if a record is missing, because the lines below index into the list.
  ASSERT_EQ(views.pageChanges.size(), 3u);
  // This reference must not be used after a later event, since adding a record may move the list's
  // storage. It is last read before the next event is raised.
  const render::LabelPageChange& background = views.pageChanges[0];
  EXPECT_EQ(background.backgroundColour, 0x00FFFF);
  // Fields the control does not own must be unset, so that a colour change cannot overwrite the
  // size or the hatch.
  EXPECT_FALSE(background.texture || background.textureColour || background.width || background.shape);
  EXPECT_EQ(views.pageChanges[1].textureColour, 0x0000FF);
  EXPECT_FALSE(views.pageChanges[1].backgroundColour || views.pageChanges[1].texture);
  // The hatch combo gives its item value (1 for "无底纹") with the hatch colour.
  EXPECT_EQ(views.pageChanges[2].texture, 1);
  // The hatch is sent with the colour set earlier in the test, even for the item without a hatch,
  // which also disables the colour picker.
  EXPECT_EQ(views.pageChanges[2].textureColour, 0x0000FF);
  EXPECT_FALSE(panel.enabled(qb::editor::panel::底纹颜色选择器));
  panel.setCurrentIndex(qb::editor::panel::底纹组合框, 9);
  events.itemSelected(qb::editor::panel::底纹组合框);
  // Item 9 carries code 39, again the item's value and not its position.
  EXPECT_EQ(views.pageChanges[3].texture, 39);
  EXPECT_TRUE(panel.enabled(qb::editor::panel::底纹颜色选择器));
}

TEST_F(PanelEventsTest, RoutesAnswerBeforeThePanelsOwnHandlers) {
  std::vector<std::string> seen;
  // The first route owns the label page's colour; the second declines all.
  events.addRoute([&](const editor::PanelEvent& e) {
    seen.push_back("first " + std::string(e.control.utf8()) + " " + std::to_string(e.value));
    // Returning true ends the event here: neither the second route nor the panel's handler sees
    // it.
    return e.kind == editor::PanelEventKind::ColourChanged && e.control == qb::editor::panel::底色选择器;
  });
  events.addRoute([&](const editor::PanelEvent& e) {
    seen.push_back("second " + std::string(e.control.utf8()));
    return false;
  });
  panel.setColour(qb::editor::panel::底色选择器, 0x00FFFF);
  events.colourChanged(qb::editor::panel::底色选择器);
  EXPECT_TRUE(views.pageChanges.empty()) << "an answered event does not reach the panel";
  panel.setColour(qb::editor::panel::底纹颜色选择器, 0x0000FF);
  events.colourChanged(qb::editor::panel::底纹颜色选择器);
  EXPECT_EQ(views.pageChanges.size(), 1u) << "a declined event does";
  // A toolbar no route owns (the text page's route answers the paragraph's).
  events.toolbarButton(qb::editor::panel::图片工具条, 2);
  // The first colour event has no "second" entry because the first route answered it. Colour
  // events arrive with value 0, and the toolbar event carries the button's position, 2.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"first 底色选择器 0", "first 底纹颜色选择器 0", "second 底纹颜色选择器",
                                      "first 图片工具条 2", "second 图片工具条"}));
}

TEST_F(PanelEventsTest, LabelPageShownInThePanelAfterReading) {
  // Sizes are shown with two decimals, so 60.5 must read 60.50.
  doc.labelPage.width = 60.5f;
  doc.labelPage.texture = 10;
  panel.setVisible(qb::editor::main_window::属性_总底, false);
  editor::showLabelPageInPanel(panel, doc.labelPage);
  // The frame was hidden beforehand, so this proves that the call itself shows it.
  EXPECT_TRUE(panel.visible(qb::editor::main_window::属性_总底));
  EXPECT_EQ(panel.text(qb::editor::main_window::属性_总宽框), "60.50");
  EXPECT_EQ(panel.text(qb::editor::main_window::属性_总高框), "50.00");
  // The hatch combo is selected by the stored code's item, not by code − 1.
  EXPECT_EQ(panel.itemText(qb::editor::panel::底纹组合框, panel.currentIndex(qb::editor::panel::底纹组合框)),
            QString::fromUtf8("色点"));
  EXPECT_TRUE(panel.enabled(qb::editor::panel::底纹颜色选择器));
  EXPECT_TRUE(views.calls.empty()) << "showing the page changes nothing";
}

TEST_F(PanelEventsTest, PictureToolbarHoldsTheSizeBoxesOffWhileItWorks) {
  int n = select(7);
  bool heldDuringRedraw = false;
  // The hook runs in the middle of the toolbar's work, the one moment at which the flag can be
  // seen set. It is cleared again by the time the call returns.
  views.onRedraw = [&] { heldDuringRedraw = events.suppressSizeBoxApply; };
  events.toolbarButton(qb::editor::panel::图片工具条, 1);
  EXPECT_TRUE(heldDuringRedraw);
  EXPECT_FALSE(events.suppressSizeBoxApply);
  EXPECT_EQ(object(n).picture().mirrorVertical, 1);
  // A position past the four buttons only clears the flag.
  events.suppressSizeBoxApply = true;
  // The buttons have positions 0 to 3. Position 4 changes no picture, so the snapshot count stays
  // at the one from the mirroring.
  events.toolbarButton(qb::editor::panel::图片工具条, 4);
  EXPECT_FALSE(events.suppressSizeBoxApply);
  EXPECT_EQ(views.snapshots, 1);
}

TEST_F(PanelEventsTest, PictureReplacedFromTheFileDialog) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // The file name holds Chinese characters, so the path comparison below really exercises the
  // conversion to GBK.
  const QString path = folder.filePath(QString::fromUtf8("新图.png"));
  ASSERT_TRUE(picture.save(path));
  platform::ScriptedDialogs dialogs;
  platform::DialogsScope scope(dialogs);
  int n = select(7);
  // The fixture's picture is linked. Choosing embedded here is what makes the replaced picture
  // come back with source kind 2 and its bytes stored.
  panel.setChecked(qb::editor::panel::图片嵌入单选框, true);
  panel.setChecked(qb::editor::panel::图片链接单选框, false);
  // The answer is prepared before the click that asks for it, here and for the chosen path below.
  dialogs.cancelFile();
  events.clicked(qb::editor::panel::图片更换按钮);
  EXPECT_EQ(views.snapshots, 0) << "cancel changes nothing";
  EXPECT_EQ(views.focusToCanvas, 1) << "cancel gives the focus to the canvas";
  dialogs.answerFile(path);
  events.clicked(qb::editor::panel::图片更换按钮);
  // The cancelled dialog is counted too, so the answered one is the second entry.
  ASSERT_EQ(dialogs.files().size(), 2u);
  EXPECT_TRUE(
      dialogs.files()[1].filter.startsWith(QString::fromUtf8("所有图片文件(*.bmp;*.jpg;*.gif;*.png;*.qbm)")));
  EXPECT_TRUE(dialogs.files()[1].filter.contains("*.jpeg"));
  const document::PictureSettings& p = object(n).picture();
  EXPECT_EQ(p.path, editor::toGbk(path)) << "the model keeps the path as GBK";
  EXPECT_EQ(p.sourceKind, 2);
  EXPECT_FALSE(p.pictureData.empty());
  EXPECT_EQ(views.snapshots, 1);
  // With another object current the button opens nothing.
  select(2);
  events.clicked(qb::editor::panel::图片更换按钮);
  // Still two, so the click with the circle current asked for no file.
  EXPECT_EQ(dialogs.files().size(), 2u);
}

TEST_F(PanelEventsTest, TextFontSizeTakesEffectOnEnterOnly) {
  int n = select(10);
  panel.setText(qb::editor::panel::高级文字字号组合框, "20");
  events.enterKey(qb::editor::panel::高级文字字号组合框);
  EXPECT_EQ(object(n).text().font.size, 20);
  // The size is held twice, as a whole number in the font and as a float beside it; both must
  // follow the box.
  EXPECT_FLOAT_EQ(object(n).text().fontSize, 20.0f);
  // The text is laid out again before the redraw, so the redraw already shows the new extent. The
  // relayout call names the object by its number counted from 1.
  EXPECT_EQ(views.calls,
            (std::vector<std::string>{"relayout " + std::to_string(n) + " from size", "redraw", "snapshot"}));
  EXPECT_EQ(views.sizeReadouts, 1);
  // The same size again does nothing.
  events.enterKey(qb::editor::panel::高级文字字号组合框);
  EXPECT_EQ(views.snapshots, 1);
  // A locked text keeps its size.
  doc.objectList[size_t(n - 1)].locked = 1;
  panel.setText(qb::editor::panel::高级文字字号组合框, "9");
  events.enterKey(qb::editor::panel::高级文字字号组合框);
  // The 9 typed into the box must not reach the locked object, and no further snapshot is taken.
  EXPECT_EQ(object(n).text().font.size, 20);
  EXPECT_EQ(views.snapshots, 1);
}

}  // namespace
}  // namespace qb::editortest
