#pragma once
// A window's OK may run several operations that each record an undo step of
// their own (a type change and a data commit, a refresh after the affixes).
// While a OneUndoStep lives, those requests are held back; when it ends, one
// step is recorded when the object list differs from what it was at the
// start, and none when the OK changed nothing. Redraws and readouts pass
// through as they are asked for.
#include <memory>
#include <vector>

#include "document/label_document.h"
#include "editor/canvas/editor_views.h"

namespace qb::editor {

class CanvasEditor;
class InPlaceEditor;
class PanelControls;

class OneUndoStep {
 public:
  explicit OneUndoStep(CanvasEditor& editor);
  ~OneUndoStep();
  OneUndoStep(const OneUndoStep&) = delete;
  OneUndoStep& operator=(const OneUndoStep&) = delete;

 private:
  // Forwards every request to the installed views except the snapshot.
  class HeldSnapshots : public EditorViews {
   public:
    explicit HeldSnapshots(EditorViews& views) : views_(views) {}
    void redrawCanvas() override { views_.redrawCanvas(); }
    void takeSnapshot() override {}
    void focusCanvas() override { views_.focusCanvas(); }
    void showPositionReadout() override { views_.showPositionReadout(); }
    void showSizeReadout() override { views_.showSizeReadout(); }
    void syncGlobalFontCombos() override { views_.syncGlobalFontCombos(); }
    void refillDataSourceCombos() override { views_.refillDataSourceCombos(); }
    bool applyLabelPageChange(const render::LabelPageChange& change) override {
      return views_.applyLabelPageChange(change);
    }
    void relayoutTextObject(int objectIndex, int fromFontSize) override {
      views_.relayoutTextObject(objectIndex, fromFontSize);
    }
    render::DisplayValueContext displayValueContext() const override { return views_.displayValueContext(); }
    void setCanvasCursor(int code) override { views_.setCanvasCursor(code); }
    void objectListChanged() override { views_.objectListChanged(); }
    bool editAfterDrawing() const override { return views_.editAfterDrawing(); }
    void resetToolToPointer() override { views_.resetToolToPointer(); }
    bool stepModuleSize(int objectType, int direction) override {
      return views_.stepModuleSize(objectType, direction);
    }
    bool openingTemplate() const override { return views_.openingTemplate(); }
    double measureTextWidth(const document::FontSpec& font, int size, const std::string& gbkText) override {
      return views_.measureTextWidth(font, size, gbkText);
    }
    double originX() const override { return views_.originX(); }
    double originY() const override { return views_.originY(); }

   private:
    EditorViews& views_;
  };

  CanvasEditor& editor_;
  PanelControls* controls_ = nullptr;
  EditorViews* views_ = nullptr;
  InPlaceEditor* textEditor_ = nullptr;
  std::vector<document::LayerEntry> before_;
  std::unique_ptr<HeldSnapshots> held_;
};

}  // namespace qb::editor
