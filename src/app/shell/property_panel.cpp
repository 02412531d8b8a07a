#include "app/shell/property_panel.h"

#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/data_sources/data_source_panel.h"
#include "app/editing/barcode_commands.h"
#include "app/frame/designer.h"
#include "app/frame/main_window_names.h"
#include "app/panel/variable_data_commands.h"
#include "app/settings/editor_settings.h"
#include "app/shell/document_views.h"
#include "app/shell/draw_tool_strip.h"
#include "app/shell/font_toolbar.h"
#include "app/shell/geometry_boxes.h"
#include "app/shell/main_window.h"
#include "app/shell/picture_library_panel.h"
#include "app/templates/template_panel.h"
#include "app/text_windows/text_commands.h"
#include "barcode_ui/code_2d/code_2d_events.h"
#include "barcode_ui/linear/linear_panel_events.h"
#include "barcode_ui/windows/barcode_window_buttons.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/canvas/in_place_editor_widget.h"
#include "editor/panel/label_outline_pictures.h"
#include "editor/panel/panel_widgets.h"
#include "editor/properties/object_property_editor.h"
#include "editor/properties/panel_events.h"
#include "editor/properties/panel_wiring.h"
#include "editor/text/font_combos.h"
#include "editor/text/text_layout.h"
#include "editor/text/text_page_events.h"
#include "platform/ui/control_events.h"
#include "render/canvas/label_page_change.h"

namespace qb::app {
namespace {

// The page of 选择夹2 that shows pictures (ObjectType 7 + 1).
constexpr int kPicturePage = 8;

// The page scroll bar moves the pages (with the size frame over them) by
// its value: 0 is their resting place, the maximum the place where the
// tallest page ends at the container's bottom. (Two places were once
// enough; the pages have grown taller than two views of a small panel.)
void scrollPanelPages(MainWindow& window, int value) {
  QWidget* pages = window.control(main_window::选择夹2);
  QWidget* base = window.control(main_window::属性_总底);
  pages->move(pages->x(), -value);
  base->move(base->x(), 7 - value);
}

}  // namespace

// The frame's side of the editing operations.
class FrameEditorViews : public editor::EditorViews {
 public:
  explicit FrameEditorViews(MainWindow& window) : window_(window) {}

  bool applyLabelPageChange(const render::LabelPageChange& change) override {
    return render::applyLabelPageChange(window_.designer().document(), window_.designCanvas().view(), change,
                                        window_.documentViews(), platform::controlEventsSuppressed());
  }
  void relayoutTextObject(int index, int fromFontSize) override {
    editor::relayoutTextObject(window_.designer().document(), index, fromFontSize, displayValueContext());
  }
  render::DisplayValueContext displayValueContext() const override {
    render::DisplayValueContext context;
    context.dataSourceDisplay = editorSettings().boundFieldDisplay;
    return context;
  }
  bool stepModuleSize(int objectType, int direction) override {
    editor::CanvasEditor& editing = window_.designer().editor();
    if (objectType == document::typeCode(document::ObjectType::Barcode))
      barcode_ui::stepBarcodeModuleWidth(editing, direction);
    else
      barcode_ui::stepCode2DModuleSize(editing, direction);
    return true;
  }
  bool openingTemplate() const override { return templateOpening(); }
  bool editAfterDrawing() const override { return editorSettings().editAfterDrawing; }
  void resetToolToPointer() override { app::resetToolToPointer(window_); }
  // The design canvas's view: the label's place in the design area plus the scroll offset.
  double originX() const override { return window_.designCanvas().view().viewOffset().x; }
  double originY() const override { return window_.designCanvas().view().viewOffset().y; }
  double measureTextWidth(const document::FontSpec& font, int size, const std::string& gbkText) override {
    return editor::screenTextWidth(font, size, gbkText);
  }

 private:
  MainWindow& window_;
};

PropertyPanel::PropertyPanel(MainWindow& window) : window_(window) {
  auto* pages = window.control<QTabWidget>(main_window::选择夹2);
  // The pages follow the object, never a click: their tabs stay hidden, and
  // the size frame lies over the top of every page.
  pages->tabBar()->hide();
  QWidget* base = window.control(main_window::属性_总底);
  editor::buildPropertyPages(pages, base->y() + base->height());
  // The picture's path is shown on the picture page only.
  QWidget* path = window.control(main_window::图片路径);
  path->setParent(pages->widget(kPicturePage));
  path->show();
  auto* scroll = window.control<QScrollBar>(main_window::页面滚动条);
  QObject::connect(scroll, &QScrollBar::valueChanged, pages,
                   [&window](int value) { scrollPanelPages(window, value); });
  auto* import = window.control<QPushButton>(main_window::打开图形文件按钮);
  QObject::connect(import, &QPushButton::clicked, pages, [&window] { insertLibraryPicture(window); });
  auto* thumbnails = window.control<QListWidget>(main_window::缩略图列表框);
  QObject::connect(thumbnails, &QListWidget::itemDoubleClicked, pages,
                   [&window] { insertLibraryPicture(window); });
  controls_ = std::make_unique<editor::WidgetControls>(&window);
  textEditor_ =
      std::make_unique<editor::TextEditorWidget>(window.control<QTextEdit>(main_window::文字编辑框));
  views_ = std::make_unique<FrameEditorViews>(window);
  editor::CanvasEditor& canvas = window_.designer().editor();
  canvas.attach(controls_.get(), views_.get(), &window.documentViews(), textEditor_.get());
  events_ = std::make_unique<editor::PanelEvents>(canvas, window_.designer().properties());
  events_->addRoute(editor::contentModeRoute(canvas, contentRouteHooks(window.designer(), &window)));
  barcode_ui::connectCode2DPanel(*events_, canvas);
  events_->addRoute(connectDataSourcePanel(window));
  events_->addRoute(barcode_ui::barcodeWindowButtonsRoute(canvas, openBarcodeWindow));
  events_->addRoute(barcode_ui::linearPanelRoute(canvas));
  events_->addRoute(editor::textPageRoute(canvas, window_.designer().properties(), openTextWindow));
  panelFilters_ = editor::connectPanelEvents(pages, *events_);
  connectFontToolbar(&window, *events_);
  editor::paintLabelOutlinePictures(pages);
  geometryBoxes_ = connectGeometryBoxes(window, *events_);
}

editor::EditorViews& PropertyPanel::views() { return *views_; }

PropertyPanel::~PropertyPanel() {
  geometryBoxes_.reset();
  panelFilters_.reset();
  editor::CanvasEditor& canvas = window_.designer().editor();
  if (canvas.attachedTo(controls_.get())) canvas.attach(nullptr, nullptr, nullptr, nullptr);
}

}  // namespace qb::app
