// The content groups of the paragraph and picture pages.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "data/sources/source_lists.h"
#include "editor/content/content_route.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/text.h"
#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

// Exercises the controls that decide where a paragraph's text or a picture comes from: fixed
// content, input at print, a file or a data source field. A source with the fields "file" and
// "price" is added to the document, and the content route is registered so that it answers these
// controls. Choosing a source field takes several steps, radio, source, then field, and the object
// changes at the last one. The snapshot counts run on through a test, so an unchanged count shows
// that a step stored nothing.
document::LayerEntry csvSource(const char* name) {
  document::LayerEntry csv;
  csv.name = name;
  csv.object.setKind(document::ObjectType::DataSource);
  csv.object.dataSource().kind = 1;
  csv.object.dataSource().fieldNames = {"file", "price"};
  return csv;
}

class ContentPagesTest : public PanelLogicTest {
 protected:
  // The base has to run first, since the lines after it add to the document and the events it
  // prepares.
  void SetUp() override {
    PanelLogicTest::SetUp();
    doc.objectList.push_back(csvSource("csv1"));
    editor::ContentRouteHooks hooks;
    // The hook looks at fileNameTool when it is called, not when the route is built, so a test may
    // set the function later.
    hooks.runPictureFileNameTool = [this] {
      if (fileNameTool) fileNameTool();
    };
    events.addRoute(editor::contentModeRoute(editor, hooks));
  }
  void fillSources(qb::platform::ControlName combo) {
    panel.clearItems(combo);
    // The items are read from the document at this moment. A source added afterwards does not
    // appear until this is called again.
    for (const data::PickerItem& item : data::sourcePickerItems(doc))
      panel.addItem(combo, editor::fromGbk(item.text), item.value);
    // In these tests item 0 means no source, and "csv1" is item 2.
    panel.setCurrentIndex(combo, 0);
  }
  void choose(qb::platform::ControlName combo, int item) {
    // Setting the index only moves the combo; the event after it is what the route answers.
    panel.setCurrentIndex(combo, item);
    events.itemSelected(combo);
  }
  // Needs a current object, as number 0 would index before the list. The object is looked up anew
  // at each call, so it stays right after the list has grown.
  document::LabelObject& object() { return doc.objectList[size_t(doc.currentObject - 1)].object; }

  // Stands in for the file name tool. Left empty, it behaves like a tool closed without result.
  std::function<void()> fileNameTool;
};

TEST_F(ContentPagesTest, ParagraphRadiosActOnlyWhenThePageWouldChange) {
  select(6);
  document::ParagraphSettings& p = object().paragraph();
  ASSERT_TRUE(panel.visible(qb::editor::panel::段落_高级选择夹)) << "the fixture is input at print";
  events.clicked(qb::editor::panel::段落_固定单选框);
  // The fixture starts in mode 2, input at print, so this click is a real change to fixed text and
  // costs one snapshot. The same click again costs none.
  EXPECT_EQ(p.contentMode, 0);
  EXPECT_FALSE(panel.visible(qb::editor::panel::段落_高级选择夹));
  EXPECT_EQ(p.inputPrompt.prompt, platform::gbk("批号")) << "the prompt stays";
  EXPECT_EQ(views.snapshots, 1);
  events.clicked(qb::editor::panel::段落_固定单选框);
  EXPECT_EQ(views.snapshots, 1);

  events.clicked(qb::editor::panel::段落_数据库单选框);
  // The database page comes to the front, but the mode stays 0 until there is a field to read
  // from.
  EXPECT_EQ(p.contentMode, 0) << "no field chosen yet";
  EXPECT_EQ(panel.currentIndex(qb::editor::panel::段落_高级选择夹), 0);
  EXPECT_EQ(views.snapshots, 1);

  panel.setText(qb::editor::panel::段落_提示说明文字框, "数量");
  panel.setText(qb::editor::panel::段落_限制长度文字框, "4");
  events.clicked(qb::editor::panel::段落_打印输入单选框);
  EXPECT_EQ(p.contentMode, 2);
  // Prompt and length were set without events; the radio button applies them together with the
  // mode.
  EXPECT_EQ(p.inputPrompt.prompt, platform::gbk("数量"));
  EXPECT_EQ(p.inputPrompt.maxLength, 4);
  EXPECT_EQ(views.snapshots, 2);
  events.clicked(qb::editor::panel::段落_打印输入单选框);
  EXPECT_EQ(views.snapshots, 2);
  panel.setText(qb::editor::panel::段落_限制长度文字框, "7.5");
  events.textChanged(qb::editor::panel::段落_限制长度文字框);
  // Lengths are cut to whole numbers, so 7.5 gives 7.
  EXPECT_EQ(p.inputPrompt.maxLength, 7);
  EXPECT_EQ(views.snapshots, 3);
}

TEST_F(ContentPagesTest, ParagraphInputCommitsTheOpenEditorFirst) {
  select(6);
  // The fixture is already input at print, and that radio would do nothing. Going to fixed text
  // first makes the later click a change.
  events.clicked(qb::editor::panel::段落_固定单选框);
  // Text typed into the open editor and not yet stored. The switch of mode has to save it and
  // close the editor, or the words would be lost.
  textEditor.value = "new words";
  textEditor.shown = true;
  events.clicked(qb::editor::panel::段落_打印输入单选框);
  EXPECT_EQ(object().paragraph().text, "new words");
  EXPECT_FALSE(textEditor.shown);
}

TEST_F(ContentPagesTest, ParagraphFieldBindingAndDisconnecting) {
  select(6);
  fillSources(qb::editor::panel::段落_数据源组合框);
  events.clicked(qb::editor::panel::段落_数据库单选框);
  choose(qb::editor::panel::段落_数据源组合框, 2);
  // Choosing the source fills the field combo from its field names, with nothing stored yet.
  EXPECT_EQ(panel.count(qb::editor::panel::段落_字段组合框), 2);
  choose(qb::editor::panel::段落_字段组合框, 1);
  document::ParagraphSettings& p = object().paragraph();
  EXPECT_EQ(p.contentMode, 1);
  EXPECT_EQ(p.source.sourceName, "csv1");
  EXPECT_EQ(p.source.fieldName, "price");
  // Field numbers count from 1, so item 1, "price", is field 2.
  EXPECT_EQ(p.source.fieldNumber, 2);
  EXPECT_EQ(views.snapshots, 1);
  choose(qb::editor::panel::段落_数据源组合框, 0);
  EXPECT_EQ(p.contentMode, 0);
  EXPECT_EQ(p.source.sourceName, "");
  // Disconnecting clears the source name and the mode, but the old field number remains.
  EXPECT_EQ(p.source.fieldNumber, 2);
  EXPECT_EQ(views.snapshots, 2);
  // A source no object bears gives field number 0.
  panel.addItem(qb::editor::panel::段落_数据源组合框, "gone", 40);
  // Selects the item just added at the end, whose name matches no object in the document.
  panel.setCurrentIndex(qb::editor::panel::段落_数据源组合框,
                        panel.count(qb::editor::panel::段落_数据源组合框) - 1);
  panel.clearItems(qb::editor::panel::段落_字段组合框);
  panel.addItem(qb::editor::panel::段落_字段组合框, "x", 1);
  choose(qb::editor::panel::段落_字段组合框, 0);
  EXPECT_EQ(p.source.fieldNumber, 0);
}

TEST_F(ContentPagesTest, PictureFileRadiosReloadAndTheSourceRadioWaitsForAField) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QImage image(30, 10, QImage::Format_RGB32);
  image.fill(Qt::blue);
  const QString path = folder.filePath("logo.png");
  ASSERT_TRUE(image.save(path));
  select(7);
  document::PictureSettings& p = object().picture();
  p.path = editor::toGbk(path);
  // Emptied so that the bytes found after the click must have been read from the file.
  p.pictureData.clear();
  panel.setChecked(qb::editor::panel::图片链接单选框, false);
  panel.setChecked(qb::editor::panel::图片嵌入单选框, true);
  events.clicked(qb::editor::panel::图片嵌入单选框);
  EXPECT_EQ(p.sourceKind, 2);
  EXPECT_FALSE(p.pictureData.empty()) << "the file's bytes are embedded";
  EXPECT_EQ(views.snapshots, 1);
  EXPECT_FALSE(panel.enabled(qb::editor::panel::图片_数据源组合框));
  EXPECT_FALSE(panel.enabled(qb::editor::panel::数据源向导按钮_图片));
  events.clicked(qb::editor::panel::图片嵌入单选框);
  // Unlike the paragraph's radios, clicking the chosen one again is not ignored, so the file is
  // read afresh and a snapshot is taken.
  EXPECT_EQ(views.snapshots, 2) << "the picture is prepared again";

  // Any text will do; it shows that the database radio empties the path box while the stored kind
  // stays 2.
  panel.setText(qb::editor::main_window::图片路径, "x");
  events.clicked(qb::editor::panel::图片数据库单选框);
  EXPECT_EQ(p.sourceKind, 2);
  EXPECT_EQ(panel.text(qb::editor::main_window::图片路径), "");
  EXPECT_TRUE(panel.enabled(qb::editor::panel::图片_数据源组合框));
  EXPECT_FALSE(panel.enabled(qb::editor::panel::图片更换按钮));
  EXPECT_EQ(views.snapshots, 2);

  fillSources(qb::editor::panel::图片_数据源组合框);
  choose(qb::editor::panel::图片_数据源组合框, 2);
  choose(qb::editor::panel::图片_字段组合框, 0);
  EXPECT_EQ(p.sourceKind, 3);
  EXPECT_EQ(p.sourceName, "csv1");
  EXPECT_EQ(p.fieldName, "file");
  EXPECT_EQ(p.fieldNumber, 1);
  // Choosing the source and then its field gives one snapshot in all, taken when the field is
  // known.
  EXPECT_EQ(views.snapshots, 3);
  choose(qb::editor::panel::图片_数据源组合框, 0);
  // Here the picture differs from the paragraph, whose mode falls back to 0 when its source is
  // removed.
  EXPECT_EQ(p.sourceKind, 3) << "the kind stays";
  EXPECT_EQ(p.sourceName, "");
  EXPECT_EQ(p.fieldName, "");
  EXPECT_EQ(views.snapshots, 4);
}

TEST_F(ContentPagesTest, PictureFolderBecomesASourceThroughTheFileNameTool) {
  const int picture = select(7);
  fillSources(qb::editor::panel::图片_数据源组合框);
  // A copy, not a reference, since it is compared with the object after the click.
  const document::PictureSettings before = object().picture();
  events.clicked(qb::editor::panel::数据源向导按钮_图片);
  EXPECT_EQ(object().picture(), before) << "the tool closed without a source";
  EXPECT_EQ(views.snapshots, 0);

  fileNameTool = [this] {
    doc.objectList.push_back(csvSource("pictures"));
    // Like a tool that creates a source, this leaves the new object current. The route therefore
    // has to make the picture current again before binding it.
    doc.currentObject = int(doc.objectList.size());
    fillSources(qb::editor::panel::图片_数据源组合框);
  };
  events.clicked(qb::editor::panel::数据源向导按钮_图片);
  EXPECT_EQ(doc.currentObject, picture);
  // Fetched after the click, because adding to the list may have moved the objects and left an
  // earlier reference pointing nowhere.
  const document::PictureSettings& p = object().picture();
  EXPECT_EQ(p.sourceKind, 3);
  EXPECT_EQ(p.sourceName, "pictures");
  // The first field of the new source is bound without the user choosing it, and the whole run
  // counts as one snapshot.
  EXPECT_EQ(p.fieldName, "file");
  EXPECT_EQ(p.fieldNumber, 1);
  EXPECT_EQ(views.snapshots, 1);
}

}  // namespace
}  // namespace qb::editortest
