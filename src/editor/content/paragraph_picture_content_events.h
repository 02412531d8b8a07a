#pragma once
// The content groups of the paragraph page (fixed, data-source field, input
// at print) and of the picture page (linked, embedded, data-source field).
#include <functional>

#include "editor/properties/panel_events.h"
#include "platform/ui/control_names.h"

namespace qb::editor {

class CanvasEditor;
class ObjectPropertyEditor;

class ParagraphContentEvents {
 public:
  explicit ParagraphContentEvents(CanvasEditor& editor) : editor_(editor) {}
  bool handle(const PanelEvent& event);

 private:
  void fixedRadio();
  void sourceRadio();
  void inputRadio();
  void sourceChosen();
  void fieldChosen();
  bool textChanged(platform::ControlName control);
  // The in-place editor's text goes into the paragraph before it changes mode.
  bool commitOpenEditor();
  void unbindCombos();

  CanvasEditor& editor_;
};

class PictureContentEvents {
 public:
  // `runFileNameTool` runs the picture file-name tool window modally.
  PictureContentEvents(CanvasEditor& editor, ObjectPropertyEditor& properties,
                       std::function<void()> runFileNameTool)
      : editor_(editor), properties_(properties), runFileNameTool_(std::move(runFileNameTool)) {}
  bool handle(const PanelEvent& event);

 private:
  void fileRadio();
  void sourceRadio();
  void sourceChosen();
  void fieldChosen();
  void folderToSource();

  CanvasEditor& editor_;
  ObjectPropertyEditor& properties_;
  std::function<void()> runFileNameTool_;
};

}  // namespace qb::editor
