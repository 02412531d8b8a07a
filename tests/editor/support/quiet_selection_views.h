#pragma once
// Selection views around no window: the stand-in for the design canvas where
// a test of the selection has none. A test that watches some requests
// derives from it and overrides those.
#include "editor/selection/selection_views.h"

namespace qb::editortest {

class QuietSelectionViews : public editor::SelectionViews {
 public:
  editor::ViewTransform view() const override { return {}; }
  void drawSelectionMarks(int) override {}
  // One mark after the other, as the designer's canvas shows them.
  void drawSelectionMarksOf(const std::vector<int>& indexes) override {
    for (int index : indexes) drawSelectionMarks(index);
  }
  std::optional<editor::DragBox> markedBox() const override { return std::nullopt; }
  bool textEditorVisible() const override { return false; }
  void hideTextEditor() override {}
  void selectObjectComboItem(const std::string&) override {}
  void selectLabelPageItem() override {}
  bool labelPageShown() const override { return true; }
  void showLabelPage() override {}
  void showDrawnSize(int) override {}
  render::CanvasSurface* visibleCanvas() override { return nullptr; }
  render::CanvasSurface* workCanvas() override { return nullptr; }
  render::CanvasSurface* backingCanvas() override { return nullptr; }
  void presentWorkCanvas() override {}
  int duplicateSelectedObject(const editor::DragBox&) override { return 0; }
  int duplicateSelection() override { return 0; }
  // The guide lines' pen when the settings name none (dotted).
  int guidePenStyle() const override { return 3; }
};

}  // namespace qb::editortest
