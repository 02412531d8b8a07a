#pragma once
// A new-label host whose views are its own, recording what both were asked
// and told, in order.
#include <string>
#include <vector>

#include "newlabel/new_label_host.h"
#include "support/quiet_document_views.h"

namespace qb::newlabeltest {

class RecordingViews : public newlabel::NewLabelHost, public viewstest::QuietDocumentViews {
 public:
  document::DocumentViews& documentViews() override { return *this; }

  // The host.
  void setWindowUpdates(bool on) override { calls.push_back(on ? "updates on" : "updates off"); }
  void applyLabelDriver(document::LabelDocument&) override { calls.push_back("driver"); }
  void resetGestureToolPanel() override { calls.push_back("tool panel"); }
  void releaseSelectedGuide() override { calls.push_back("guide"); }
  void resetHistory() override { calls.push_back("history"); }
  void clearClipboard() override { calls.push_back("clipboard"); }
  bool openLabelFile(std::string& path, document::LabelDocument& into) override;
  file::OpenOptions templateReadOptions() override { return {}; }
  void showOpenedLabel() override { calls.push_back("opened"); }
  void showLabelTipIfAsked() override { calls.push_back("tip"); }
  void openHelpTopic(std::string_view topic) override { help.emplace_back(topic); }
  std::optional<std::string> chooseLabelToOpen() override { return std::nullopt; }

  // The views.
  void paperChanged(float width, float height) override {
    paperWidth = width;
    paperHeight = height;
    calls.push_back("paper size");
  }
  void labelPlaced() override { calls.push_back("label placed"); }
  void viewRecentred() override { calls.push_back("scroll"); }
  void dataSourcesChanged() override { calls.push_back("sources"); }
  void objectListReplaced(const std::vector<document::LayerEntry>& objects) override {
    calls.push_back(objects.empty() ? "object combo" : "object combo with objects");
  }
  void currentObjectChanged(const document::LayerEntry* current) override {
    calls.push_back(current ? "current object" : "page tab");
  }
  void labelPageChanged() override { calls.push_back("page panel"); }
  void selectionFontChanged() override { calls.push_back("font combos"); }
  void captionChanged(const std::string& text) override {
    caption = text;
    calls.push_back("caption");
  }
  void historyStepsChanged(bool canUndo, bool canRedo) override {
    calls.push_back(canUndo || canRedo ? "undo looks enabled" : "undo looks");
  }

  std::vector<std::string> calls;
  float paperWidth = 0;
  float paperHeight = 0;
  std::string caption;
  std::vector<std::string> help;
  std::vector<std::string> opened;  // paths given to openLabelFile
};

}  // namespace qb::newlabeltest
