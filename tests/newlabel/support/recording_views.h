#pragma once
// New-label views that record what they were asked, in order.
#include <string>
#include <vector>

#include "newlabel/new_label_views.h"

namespace qb::newlabeltest {

class RecordingViews : public newlabel::NewLabelViews {
 public:
  void setWindowUpdates(bool on) override { calls.push_back(on ? "updates on" : "updates off"); }
  void applyLabelDriver(document::LabelDocument&) override { calls.push_back("driver"); }
  void setPaperSize(float width, float height) override {
    paperWidth = width;
    paperHeight = height;
    calls.push_back("paper size");
  }
  void centreLabelOnCanvas() override { calls.push_back("centre"); }
  void updateScrollFactors() override { calls.push_back("scroll factors"); }
  void scrollToBars() override { calls.push_back("scroll"); }
  void refillDataSourceCombos() override { calls.push_back("sources"); }
  void showOnlyLabelPageItem() override { calls.push_back("object combo"); }
  void showLabelPagePage() override { calls.push_back("page tab"); }
  void showLabelPageInPanel() override { calls.push_back("page panel"); }
  void syncGlobalFontCombos() override { calls.push_back("font combos"); }
  void resetGestureToolPanel() override { calls.push_back("tool panel"); }
  void setCaption(const std::string& text) override {
    caption = text;
    calls.push_back("caption");
  }
  void resetHistory() override { calls.push_back("history"); }
  void showUndoRedoDisabled() override { calls.push_back("undo looks"); }
  void clearClipboard() override { calls.push_back("clipboard"); }
  bool openLabelFile(std::string& path, document::LabelDocument& into) override;
  void showOpenedLabel() override { calls.push_back("opened"); }
  void showLabelTipIfAsked() override { calls.push_back("tip"); }
  void openHelpTopic(std::string_view topic) override { help.emplace_back(topic); }

  std::vector<std::string> calls;
  float paperWidth = 0;
  float paperHeight = 0;
  std::string caption;
  std::vector<std::string> help;
  std::vector<std::string> opened;  // paths given to openLabelFile
};

}  // namespace qb::newlabeltest
