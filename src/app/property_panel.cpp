#include "app/property_panel.h"

#include <QTabWidget>
#include <QTextEdit>

#include "app/canvas_widget.h"
#include "app/command_registry.h"
#include "app/document_views.h"
#include "app/label_history.h"
#include "app/main_window.h"
#include "app/services.h"
#include "editor/canvas_editor.h"
#include "editor/editor_views.h"
#include "editor/in_place_editor_widget.h"
#include "editor/object_property_editor.h"
#include "editor/panel/panel_widgets.h"
#include "editor/panel/panel_wiring.h"
#include "editor/panel_events.h"

namespace qb::app {

// The frame's side of the editing operations.
class FrameEditorViews : public editor::EditorViews {
 public:
  explicit FrameEditorViews(MainWindow& window) : window_(window) {}

  // One road for every redraw the editing asks for: the canvas view's master
  // redraw once it is installed, the frame's repaint until then.
  void redrawCanvas() override {
    if (services().redrawCanvas)
      services().redrawCanvas();
    else if (!commands().run(QStringLiteral("redrawCanvas")))
      window_.documentViews().redrawCanvas();
  }
  void takeSnapshot() override { takeFrameSnapshot(); }
  void focusCanvas() override { window_.focusCanvas(); }

 private:
  MainWindow& window_;
};

PropertyPanel::PropertyPanel(MainWindow& window) : window_(window) {
  auto* pages = window.control<QTabWidget>(QStringLiteral("选择夹2"));
  editor::buildPropertyPages(pages);
  controls_ = std::make_unique<editor::WidgetControls>(&window);
  textEditor_ = std::make_unique<editor::TextEditorWidget>(window.control<QTextEdit>(QStringLiteral("文字编辑框")));
  views_ = std::make_unique<FrameEditorViews>(window);
  editor::CanvasEditor& canvas = editor::canvasEditor();
  canvas.attach(controls_.get(), views_.get(), textEditor_.get());
  events_ = std::make_unique<editor::PanelEvents>(canvas, editor::objectPropertyEditor());
  editor::connectPanelEvents(pages, *events_);
}

PropertyPanel::~PropertyPanel() {
  editor::CanvasEditor& canvas = editor::canvasEditor();
  if (canvas.attachedTo(controls_.get())) canvas.attach(nullptr, nullptr, nullptr);
}

}  // namespace qb::app
