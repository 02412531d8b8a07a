#pragma once
// ObjectPropertyEditor: the way back from the property panel to the object.
// One operation per panel group reads every control of the group, replaces
// the current object's sub-record, redraws and takes one undo snapshot.
// A hidden current object is left alone; a locked one refuses the change
// and the panel shows the object's values again.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "document/label_object.h"
#include "editor/panel/picture_change_record.h"
#include "editor/panel/value_bindings.h"
#include "platform/ui/control_names.h"

namespace qb::editor {

class CanvasEditor;

class ObjectPropertyEditor {
 public:
  explicit ObjectPropertyEditor(CanvasEditor& editor) : editor_(editor) {}

  void applyLinePanel();
  void applyEllipsePanel();
  void applyDiamondPanel();
  void applyPolygonPanel();
  void applyCurvePanel();
  void applyRectanglePanel();
  void applyGradientRectanglePanel();
  void applyParagraphPanel();
  void applyPicturePanel(const PictureChange& change = {});
  static void turnBoxAboutCentre(float& x1, float& y1, float& x2, float& y2);
  int commitTextEditor();
  void placeTextEditor(float x1, float y1, float x2, float y2, bool addOrigin);
  void openEmptyTextEditor();
  void loadTextEditor();
  int repositionTextEditor();

  // The entry an apply may change: nullptr (and nothing happens) for no or
  // a hidden current object; a locked one refills the panel instead.
  document::LayerEntry* editableEntry();

 private:
  void finishApply();
  template <document::ObjectType Kind>
  void applyTable(std::span<const Binding<document::RecordOf<Kind>>> rows);

  CanvasEditor& editor_;
};

class PanelControls;

}  // namespace qb::editor
