#pragma once
// The designer's own objects over its document: the design context (the
// document, the driver resolution it is designed for, the canvas's zoom),
// the canvas editor that edits it, the property editor that takes the
// panel's values back to its objects, and the print run that its print,
// preview, print settings and export windows share. The shell makes the
// program's one, once, and hands it to the main window and to the commands
// it registers; a window or command works on the one it is given.
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/properties/object_property_editor.h"
#include "print/run/print_run.h"
#include "render/design_context.h"

namespace qb::app {

class Designer {
 public:
  explicit Designer(document::LabelDocument& document)
      : design_(document), editor_(design_), properties_(editor_) {}
  Designer(const Designer&) = delete;
  Designer& operator=(const Designer&) = delete;

  render::DesignContext& design() { return design_; }
  document::LabelDocument& document() { return design_.document(); }
  editor::CanvasEditor& editor() { return editor_; }
  editor::ObjectPropertyEditor& properties() { return properties_; }
  print::PrintRun& printRun() { return run_; }

 private:
  render::DesignContext design_;
  editor::CanvasEditor editor_;
  editor::ObjectPropertyEditor properties_;
  print::PrintRun run_;
};

// The program's one designer, over the program's document, made by the
// shell on first use. The rooms the include check names as cleaned are
// handed it and never call this.
Designer& programDesigner();

}  // namespace qb::app
