#pragma once
// Document views that show nothing: the stand-in for the main window where
// a test of the model has none. A test that watches some notifications
// derives from it and overrides those.
#include "document/document_views.h"

namespace qb::viewstest {

class QuietDocumentViews : public document::DocumentViews {
 public:
  void paperChanged(float, float) override {}
  void labelPlaced() override {}
  void viewRecentred() override {}
  void documentChanged() override {}
  void documentEdited() override {}
  void dataSourcesChanged() override {}
  void dataSourcesRead() override {}
  void objectListReplaced(const std::vector<document::LayerEntry>&) override {}
  void objectListChanged() override {}
  void currentObjectChanged(const document::LayerEntry*) override {}
  void labelPageChanged() override {}
  void selectionChanged() override {}
  void selectionFontChanged() override {}
  void positionChanged() override {}
  void sizeChanged() override {}
  void gestureEnded() override {}
  void pointerShapeChanged(int) override {}
  void focusCanvas() override {}
  void captionChanged(const std::string&) override {}
  void refreshing(bool) override {}
  void historyStepsChanged(bool, bool) override {}
  void historyStepBegun() override {}
  void historyStepEnded() override {}
  void documentRestored() override {}
  bool labelTipOpen() const override { return false; }
  void labelTipAsked(const std::string&, const std::string&) override {}
};

}  // namespace qb::viewstest
