// The refresh after loading: what the views are told, in which order, and
// that no handler records an undo step meanwhile.
#include "file/load_refresh.h"

#include <gtest/gtest.h>

#include "file/undo_history.h"
#include "platform/text.h"
#include "support/label_fixtures.h"
#include "support/quiet_document_views.h"

namespace qb::file {
namespace {

using namespace qb::document;
using platform::gbk;

// Writes every view call it overrides into one list, so a test can compare the order across
// panels, canvas and caption. `suppressed` follows the refreshing() switch, and the focus and
// gesture entries note whether it was on when they arrived.
class RecordingTargets : public viewstest::QuietDocumentViews {
 public:
  std::vector<std::string> calls;
  std::string comboText;
  std::string caption;
  bool suppressed = false;
  bool tipOpen = false;
  // Runs inside paperChanged, which lets a test act as a handler that fires in the middle of a
  // refresh.
  std::function<void()> duringRefresh;

  void paperChanged(float width, float height) override {
    calls.push_back("paper " + std::to_string(static_cast<int>(width)) + "x" +
                    std::to_string(static_cast<int>(height)));
    if (duringRefresh) duringRefresh();
  }
  void labelPlaced() override { calls.push_back("label placed"); }
  void dataSourcesRead() override { calls.push_back("sources read"); }
  void viewRecentred() override { calls.push_back("scroll to bars"); }
  void documentChanged() override { calls.push_back("redraw"); }
  void labelPageChanged() override { calls.push_back("page panel"); }
  void currentObjectChanged(const LayerEntry* current) override {
    // A null entry means that no object is current and the page itself is selected; the combo text
    // then keeps its former value.
    calls.push_back(current ? "combo" : "page item");
    if (current) comboText = objectDisplayName(*current);
  }
  void captionChanged(const std::string& text) override {
    calls.push_back("caption");
    caption = text;
  }
  void positionChanged() override { calls.push_back("readout"); }
  void selectionChanged() override { calls.push_back("selection panel"); }
  void focusCanvas() override { calls.push_back(suppressed ? "focus (suppressed)" : "focus"); }
  void refreshing(bool on) override { suppressed = on; }
  void gestureEnded() override { calls.push_back(suppressed ? "select mode (suppressed)" : "select mode"); }
  bool labelTipOpen() const override { return tipOpen; }
  void labelTipAsked(const std::string& name, const std::string& description) override {
    calls.push_back("tip " + name + "/" + description);
  }
};

// Builds a label with one object. `current` counts from 1, so 1 is that object, 0 is the page, and
// 2 points past the end of the list.
LabelDocument documentWithCurrent(const std::string& alias, std::int32_t current) {
  LabelDocument d = testing::documentWith({testing::objectOf(ObjectType::Line, 1)});
  d.objectList[0].object.alias = alias;
  d.currentObject = current;
  d.currentFilePath.clear();  // never saved
  d.labelSettings.paperWidth = 100;
  d.labelSettings.paperHeight = 60;
  return d;
}

TEST(LoadRefresh, AnOpenCentresTheViewAndSelectsTheCurrentObject) {
  RecordingTargets targets;
  LabelDocument d = documentWithCurrent("box", 1);
  d.currentFilePath = "/labels/a.qbx";
  refreshAfterLoad(d, targets);
  // The whole order is fixed here. Focus and select mode come last and still within the suppressed
  // stretch, which must be over once the refresh returns.
  const std::vector<std::string> expected = {
      "paper 100x60", "label placed", "sources read",    "scroll to bars",     "page panel", "combo",
      "caption",      "readout",      "selection panel", "focus (suppressed)", "select mode"};
  EXPECT_EQ(targets.calls, expected);
  // The alias differs from the name, so it follows in brackets.
  EXPECT_EQ(targets.comboText, d.objectList[0].name + "(box)");
  EXPECT_EQ(targets.caption, gbk("Quilbar 通用条码标签设计系统") + " - /labels/a.qbx");
  EXPECT_FALSE(targets.suppressed);
}

TEST(LoadRefresh, ComboTextCaptionAndRedrawFollowTheDocument) {
  struct Row {
    const char* name;
    std::string alias;
    std::int32_t current;
    bool rescroll;
    const char* selects;
    const char* draws;
  };
  // The rows change one thing at a time: the current object decides between the combo and the page
  // item, and `rescroll` decides between centring the view and a plain redraw.
  const Row rows[] = {
      {"alias equal to the name", "", 1, true, "combo", "scroll to bars"},
      {"no current object", "x", 0, true, "page item", "scroll to bars"},
      {"after an undo", "", 1, false, "combo", "redraw"},
  };
  for (const Row& row : rows) {
    RecordingTargets targets;
    LabelDocument d = documentWithCurrent(row.alias, row.current);
    // An empty alias in a row stands for one equal to the object's name, which the row cannot know
    // beforehand; the combo then shows the name once, without brackets.
    if (row.alias.empty()) d.objectList[0].object.alias = d.objectList[0].name;
    RefreshOptions options;
    options.rescroll = row.rescroll;
    refreshAfterLoad(d, targets, options);
    // Only the presence of the call is checked, as the order is covered by the test above.
    EXPECT_NE(std::find(targets.calls.begin(), targets.calls.end(), row.selects), targets.calls.end())
        << row.name;
    EXPECT_NE(std::find(targets.calls.begin(), targets.calls.end(), row.draws), targets.calls.end())
        << row.name;
    if (row.current == 1) {
      EXPECT_EQ(targets.comboText, d.objectList[0].name) << row.name;
    }
    // No file path is set, so the caption is the program title without the " - " and path.
    EXPECT_EQ(targets.caption, gbk("Quilbar 通用条码标签设计系统")) << row.name;
  }
}

TEST(LoadRefresh, ADamagedCurrentObjectStopsTheRefreshAndNoHandlerRecordsAStep) {
  // The list holds one object, so a current object of 2 is out of range and the refresh gives up
  // before telling the views anything.
  LabelDocument d = documentWithCurrent("", 2);
  viewstest::QuietDocumentViews view;
  // The history gets a quiet view of its own, which keeps its calls out of the list recorded by
  // `targets`.
  UndoHistory history(d, view);
  RecordingTargets targets;
  RefreshOptions options;
  options.history = &history;
  refreshAfterLoad(d, targets, options);
  EXPECT_TRUE(targets.calls.empty());
  // Giving up early must not leave the history marked busy, or later snapshots would be refused.
  EXPECT_FALSE(history.busy());

  d.currentObject = 1;
  // Starts at -1 so that the 0 expected below proves the hook ran and its snapshot was turned
  // down.
  std::int32_t recorded = -1;
  targets.duringRefresh = [&] { recorded = history.takeSnapshot(); };
  refreshAfterLoad(d, targets, options);
  EXPECT_EQ(recorded, 0);
  EXPECT_FALSE(history.busy());
  // The same call succeeds once the refresh is over, so the 0 came from the refresh and not from a
  // history that cannot record.
  EXPECT_EQ(history.takeSnapshot(), 1);
}

TEST(LoadRefresh, TheLabelTipShowsOnceWhenAsked) {
  LabelDocument d;
  d.designHeader.workName = "name";
  d.designHeader.workDescription = "about";
  RecordingTargets targets;
  showLabelTipIfAsked(d, targets);
  // The tip is off in a fresh document, so a name and description alone do not bring it up.
  EXPECT_TRUE(targets.calls.empty());
  d.designHeader.showTipOnOpen = 1;
  // A tip that is already open is not asked for a second time.
  targets.tipOpen = true;
  showLabelTipIfAsked(d, targets);
  EXPECT_TRUE(targets.calls.empty());
  targets.tipOpen = false;
  showLabelTipIfAsked(d, targets);
  EXPECT_EQ(targets.calls, std::vector<std::string>{"tip name/about"});
}

}  // namespace
}  // namespace qb::file
