#pragma once
// The main window's property panel: the pages of 选择夹2 built and wired to
// the canvas editor, whose fill and apply operations reach the window's
// controls, its canvas and the undo history through here.
#include <QObject>
#include <memory>

namespace qb::editor {
class EditorViews;
class PanelEvents;
class TextEditorWidget;
class WidgetControls;
}  // namespace qb::editor

namespace qb::app {

class MainWindow;
class FrameEditorViews;

class PropertyPanel {
 public:
  explicit PropertyPanel(MainWindow& window);
  ~PropertyPanel();
  PropertyPanel(const PropertyPanel&) = delete;
  PropertyPanel& operator=(const PropertyPanel&) = delete;

  editor::WidgetControls& controls() { return *controls_; }
  // The frame's side of the editing operations (label page, text layout, tools).
  editor::EditorViews& views();
  editor::PanelEvents& events() { return *events_; }

 private:
  MainWindow& window_;
  std::unique_ptr<editor::WidgetControls> controls_;
  std::unique_ptr<editor::TextEditorWidget> textEditor_;
  std::unique_ptr<FrameEditorViews> views_;
  std::unique_ptr<editor::PanelEvents> events_;
  // The typed-geometry boxes' connections, which reach events_.
  std::unique_ptr<QObject> geometryBoxes_;
  // The filters on the panel's text boxes, which reach events_ too.
  std::unique_ptr<QObject> panelFilters_;
};

}  // namespace qb::app
