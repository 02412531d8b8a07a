#pragma once
// The designer's own objects: the document it edits, the design context
// over it (the driver resolution it is designed for, the canvas's zoom),
// the canvas editor that edits it, the property editor that takes the
// panel's values back to its objects, the print run that its print,
// preview, print settings and export windows share, the undo history of
// the document, and the main window that shows it. The shell makes the program's one, once, and hands it to
// the main window and to the commands it registers; a window or command
// works on the one it is given.
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/properties/object_property_editor.h"
#include "file/undo_history.h"
#include "print/run/print_run.h"
#include "render/design_context.h"

namespace qb::app {

class FrameWindow;

class Designer {
 public:
  Designer();
  Designer(const Designer&) = delete;
  Designer& operator=(const Designer&) = delete;

  render::DesignContext& design() { return design_; }
  document::LabelDocument& document() { return document_; }
  editor::CanvasEditor& editor() { return editor_; }
  editor::ObjectPropertyEditor& properties() { return properties_; }
  print::PrintRun& printRun() { return run_; }
  // The document's steps, shown on the main window while there is one.
  file::UndoHistory& history() { return history_; }
  // The main window showing the document: set by the main window as it
  // becomes the program's and taken away with it; nullptr between, and in a
  // run that never made one.
  FrameWindow* frameWindow() const { return frameWindow_; }
  void setFrameWindow(FrameWindow* window) { frameWindow_ = window; }

 private:
  // First: every part below refers to it, and it outlives them.
  document::LabelDocument document_;
  render::DesignContext design_;
  editor::CanvasEditor editor_;
  editor::ObjectPropertyEditor properties_;
  print::PrintRun run_;
  file::UndoHistory history_;
  FrameWindow* frameWindow_ = nullptr;
};

// The program's one designer, with the program's document, made by the
// shell on first use. The rooms the include check names as cleaned are
// handed it and never call this.
Designer& programDesigner();

}  // namespace qb::app
