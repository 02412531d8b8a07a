/*
 * Wraps the editor's document views for the lifetime of a OneUndoStep. The constructor copies the
 * object list and attaches the wrapper, which forwards every notification except documentEdited.
 * The destructor attaches the earlier views again and sends a single documentEdited if the list
 * differs from the copy. When two are nested, the inner one reports to the outer one's wrapper, so
 * only the outermost can record a step.
 */
#include "editor/canvas/one_undo_step.h"

#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"

namespace qb::editor {

class OneUndoStep::HeldEdits final : public document::DocumentViews {
 public:
  explicit HeldEdits(document::DocumentViews& views) : views_(views) {}

  // Dropped without being counted: the destructor judges by the object list alone, so edits that
  // cancel each other out record nothing.
  void documentEdited() override {}

  void paperChanged(float width, float height) override { views_.paperChanged(width, height); }
  void labelPlaced() override { views_.labelPlaced(); }
  void viewRecentred() override { views_.viewRecentred(); }
  void documentChanged() override { views_.documentChanged(); }
  void dataSourcesChanged() override { views_.dataSourcesChanged(); }
  void dataSourcesRead() override { views_.dataSourcesRead(); }
  void objectListReplaced(const std::vector<document::LayerEntry>& objects) override {
    views_.objectListReplaced(objects);
  }
  void objectListChanged() override { views_.objectListChanged(); }
  void currentObjectChanged(const document::LayerEntry* current) override {
    views_.currentObjectChanged(current);
  }
  void labelPageChanged() override { views_.labelPageChanged(); }
  void selectionChanged() override { views_.selectionChanged(); }
  void selectionFontChanged() override { views_.selectionFontChanged(); }
  void positionChanged() override { views_.positionChanged(); }
  void sizeChanged() override { views_.sizeChanged(); }
  void gestureEnded() override { views_.gestureEnded(); }
  void pointerShapeChanged(int cursorCode) override { views_.pointerShapeChanged(cursorCode); }
  void focusCanvas() override { views_.focusCanvas(); }
  void captionChanged(const std::string& caption) override { views_.captionChanged(caption); }
  void refreshing(bool on) override { views_.refreshing(on); }
  void historyStepsChanged(bool canUndo, bool canRedo) override {
    views_.historyStepsChanged(canUndo, canRedo);
  }
  void historyStepBegun() override { views_.historyStepBegun(); }
  void historyStepEnded() override { views_.historyStepEnded(); }
  void documentRestored() override { views_.documentRestored(); }
  bool labelTipOpen() const override { return views_.labelTipOpen(); }
  void labelTipAsked(const std::string& workName, const std::string& description) override {
    views_.labelTipAsked(workName, description);
  }

 private:
  // Not owned; the wrapped views must outlive this object.
  document::DocumentViews& views_;
};

OneUndoStep::OneUndoStep(CanvasEditor& editor) : editor_(editor), before_(editor.document().objectList) {
  // An unattached editor has no views to wrap. held_ then stays null, which tells the destructor
  // to do nothing.
  if (!editor_.attached()) return;
  controls_ = &editor_.controls();
  views_ = &editor_.views();
  documentViews_ = &editor_.documentViews();
  textEditor_ = editor_.textEditor();
  held_ = std::make_unique<HeldEdits>(*documentViews_);
  editor_.attach(controls_, views_, held_.get(), textEditor_);
}

OneUndoStep::~OneUndoStep() {
  if (!held_) return;
  // The earlier views go back first, so the report reaches them and the editor no longer points at
  // the wrapper when held_ is destroyed. All four pointers are those taken at the start, so an
  // attach made in between is overwritten.
  editor_.attach(controls_, views_, documentViews_, textEditor_);
  if (editor_.document().objectList != before_) documentViews_->documentEdited();
}

}  // namespace qb::editor
