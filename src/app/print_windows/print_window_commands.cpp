#include "app/print_windows/print_window_commands.h"

#include <QRect>
#include <QScreen>
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/canvas/design_canvas.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/label_history.h"
#include "app/frame/main_window_names.h"
#include "app/frame/room_commands.h"
#include "app/frame/services.h"
#include "app/help/about_help.h"
#include "app/label/driver_hooks.h"
#include "app/label/file_commands.h"
#include "app/language/translation.h"
#include "app/print_windows/header_window.h"
#include "app/print_windows/images_window.h"
#include "app/print_windows/imposition_window.h"
#include "app/print_windows/page_number_window.h"
#include "app/print_windows/print_service.h"
#include "app/print_windows/print_settings_window.h"
#include "app/print_windows/printer_entries.h"
#include "app/print_windows/window_placement.h"
#include "data/barcode_rules.h"
#include "data/run/record_count.h"
#include "data/run/source_cache.h"
#include "document/document_views.h"
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/panel_controls.h"
#include "platform/ui/named_controls.h"
#include "print/layout/page_layout.h"
#include "print/run/driver_resolution.h"
#include "print/run/print_command.h"
#include "print/run/print_run.h"
#include "render/canvas/canvas_units.h"

namespace qb::app {
namespace {

bool printWindowsRefused(const document::LabelDocument& document, FrameWindow* w) {
  return (w && w->inPlaceEditorVisible()) || document.documentOpen == 0;
}

// 确定 of 打印设置 is one action of the user's: the settings the window
// stores and the codes the driver check fits to the printer's dots that
// follow are one undo step, and none when they changed nothing.
class SettingsStep {
 public:
  explicit SettingsStep(const document::LabelDocument& document)
      : document_(document), settings_(document.labelSettings), objects_(document.objectList) {}
  SettingsStep(const SettingsStep&) = delete;
  SettingsStep& operator=(const SettingsStep&) = delete;
  // The driver check's hooks, whose change of the design is redrawn, not recorded.
  static print::DriverHooks driverHooks(FrameWindow* window) {
    print::DriverHooks hooks = frameDriverHooks(window);
    hooks.designChanged = [] { redrawDesignCanvas(); };
    return hooks;
  }
  // What the window fits for itself (the grid, a sheet's roll columns) is
  // kept without a step: the user changed nothing.
  void record() {
    if (print::settingsChangedByUser(settings_, document_.labelSettings) || document_.objectList != objects_)
      takeFrameSnapshot();
    settings_ = document_.labelSettings;
    objects_ = document_.objectList;
  }

 private:
  const document::LabelDocument& document_;
  document::LabelSettings settings_;
  std::vector<document::LayerEntry> objects_;
};

PrintSettingsHooks frameSettingsHooks(document::LabelDocument& document, const FrameWindowSource& frame) {
  PrintSettingsHooks hooks;
  hooks.setPaperSize = [frame](float width, float height) {
    if (FrameWindow* w = frame()) w->documentViews().paperChanged(width, height);
  };
  // The window's store is recorded with the driver check's changes (SettingsStep).
  hooks.takeSnapshot = nullptr;
  hooks.redrawCanvas = [] { redrawDesignCanvas(); };
  hooks.help = [](std::string_view topic) { openHelpTopic(topic); };
  hooks.openPageNumbers = [&document](QWidget* owner, document::LabelSettings& settings) {
    PageNumberWindow window(settings.pageNumbers, document, owner);
    translateNewWindow(&window);
    window.exec();
  };
  hooks.openHeader = [&document](QWidget* owner, document::LabelSettings& settings) {
    HeaderWindow window(settings.header, document, owner);
    translateNewWindow(&window);
    window.exec();
  };
  return hooks;
}

void runFromFrame(render::DesignContext& design, bool print) {
  // The print settings' 打印 prints every page at once.
  if (!services().print) return;
  PrintRequest request;
  request.print = print;
  services().print->runPrintOrPreview(design, request);
}

// The box of the current object, else of the multi-selection; none when
// nothing is selected.
std::optional<print::BlockBox> selectedBlock(const editor::CanvasEditor& editor,
                                             const document::LabelDocument& document) {
  print::BlockBox box;
  if (editor.getObjectBounds(document.currentObject, box.left, box.top, box.right, box.bottom)) return box;
  if (document.currentObject != 0 || document.selection.empty()) return std::nullopt;
  editor.getSelectionBounds(box.left, box.top, box.right, box.bottom);
  return box;
}

ImpositionHooks frameImpositionHooks(FrameWindow& w, editor::CanvasEditor& editor) {
  ImpositionHooks hooks;
  hooks.redrawCanvas = [] { redrawDesignCanvas(); };
  hooks.takeSnapshot = takeFrameSnapshot;
  // The copies join the object list, the panel and the data-source
  // choices, and the label is drawn with them.
  hooks.refreshViews = [&w, &editor] {
    if (!editor.attached()) return;
    document::DocumentViews& views = w.documentViews();
    views.objectListChanged();
    views.selectionChanged();
    views.dataSourcesChanged();
    views.documentChanged();
  };
  hooks.showPosition = [&editor](const QString& left, const QString& top) {
    if (!editor.attached()) return;
    editor.controls().setText(main_window::状左边框, left);
    editor.controls().setText(main_window::状顶边框, top);
  };
  if (editor.attached()) {
    hooks.originX = editor.views().originX();
    hooks.originY = editor.views().originY();
  }
  return hooks;
}

// A box of the document (0.01 mm) where the canvas shows it on the screen.
QRect onScreen(QWidget& canvas, editor::CanvasEditor& editor, const document::LabelDocument& document,
               const print::BlockBox& box) {
  const double scale = double(document.zoomFactor) * render::canvasPixelsPerUnit();
  const double ox = editor.views().originX() * 100.0, oy = editor.views().originY() * 100.0;
  const auto pixel = [&](double x, double y) {
    return canvas.mapToGlobal(QPoint(int(std::lround((x + ox) * scale)), int(std::lround((y + oy) * scale))));
  };
  return QRect(pixel(box.left, box.top), pixel(box.right, box.bottom)).normalized();
}

// The window opens where the label it changes stays in view.
void openBesideLabel(QDialog& window, FrameWindow& w, editor::CanvasEditor& editor,
                     const document::LabelDocument& document, const std::optional<print::BlockBox>& block) {
  auto* canvas = platform::findControl<QWidget>(w.widget(), main_window::主画板组件);
  QScreen* screen = w.widget().screen();
  if (!canvas || !screen || !editor.attached()) return;
  const print::BlockBox page{0, 0, document.labelPage.width * 100.0f, document.labelPage.height * 100.0f};
  const QRect label = onScreen(*canvas, editor, document, page)
                          .intersected(QRect(canvas->mapToGlobal(QPoint(0, 0)), canvas->size()));
  const QRect selection = block ? onScreen(*canvas, editor, document, *block) : QRect();
  window.adjustSize();
  // The frame the window manager adds: a caption bar and thin edges.
  const QSize framed = window.size() + QSize(8, 32);
  const QPoint corner = placeBesideLabel(screen->availableGeometry(), label, selection, framed);
  window.move(corner);
}

}  // namespace

void openImpositionWindow(FrameWindow* w) {
  if (!w || !w->canvasEnabled()) return;
  document::LabelDocument& document = w->designer().document();
  if (document.currentObject == 0 && document.selection.empty()) {
    showMessage("未选择图形！", platform::MessageIcon::Exclamation);
    return;
  }
  editor::CanvasEditor& editor = w->designer().editor();
  const std::optional<print::BlockBox> block = selectedBlock(editor, document);
  ImpositionWindow window(document, block, frameImpositionHooks(*w, editor), &w->widget());
  {
    SuppressControlEvents quiet;
    translateNewWindow(&window);
  }
  openBesideLabel(window, *w, editor, document, block);
  window.exec();
  w->focusCanvas();
}

void openPrintSettingsWindow(render::DesignContext& design, print::PrintRun& run,
                             const FrameWindowSource& frame) {
  document::LabelDocument& document = design.document();
  if (printWindowsRefused(document, frame())) return;
  data::countBoundSourceRecords(document);
  SettingsStep step(document);
  PrintSettingsWindow window(document, run, frameSettingsHooks(document, frame), parentWidgetOf(frame));
  if (window.filled()) {
    translateNewWindow(&window);
    window.exec();
    // The printer the window showed is the one the labels go to now.
    showShownPrinterInStatusBar(frame());
  }
  switch (window.outcome()) {
    case PrintSettingsWindow::Outcome::Cancelled:
      break;
    case PrintSettingsWindow::Outcome::Stored:
      print::checkPrinterDriverResolution(design, print::DriverCheckMode::SettingsChanged, 0,
                                          SettingsStep::driverHooks(frame()));
      step.record();
      break;
    case PrintSettingsWindow::Outcome::Preview:
    case PrintSettingsWindow::Outcome::Print:
      print::checkPrinterDriverResolution(design, print::DriverCheckMode::SettingsChanged, 0,
                                          SettingsStep::driverHooks(frame()));
      step.record();
      runFromFrame(design, window.outcome() == PrintSettingsWindow::Outcome::Print);
      break;
  }
  if (FrameWindow* w = frame()) w->focusCanvas();
}

bool openPrintSettingsFromPreview(render::DesignContext& design, print::PrintRun& run, QWidget* owner,
                                  const FrameWindowSource& frame) {
  document::LabelDocument& document = design.document();
  PrintSettingsHooks hooks = frameSettingsHooks(document, frame);
  hooks.fromPreview = true;
  SettingsStep step(document);
  PrintSettingsWindow window(document, run, hooks, owner);
  if (!window.filled()) return false;
  translateNewWindow(&window);
  window.exec();
  if (window.outcome() != PrintSettingsWindow::Outcome::Stored) return false;
  print::checkPrinterDriverResolution(design, print::DriverCheckMode::SettingsChanged, 0,
                                      SettingsStep::driverHooks(frame()));
  step.record();
  return true;
}

void preparePreviewRun(render::DesignContext& design, print::PrintRun& run) {
  document::LabelDocument& document = design.document();
  std::int32_t labels = document.labelSettings.labelQuantity;
  if (data::hasDataBoundObjects(document) != 0) labels = std::max(1, print::countPrintableRecords(document));
  run.setPageLayout(print::deriveRunLayout(document.labelSettings, document.labelPage, labels));
  run.computePageCount(document);
  run.prepareRun(design, frameOpenOptions());
}

void registerPrintWindowCommands(Designer& designer, const FrameWindowSource& frame) {
  const RoomCommands<Room::printWindows> room;
  render::DesignContext& design = designer.design();
  print::PrintRun& run = designer.printRun();
  room.add(Command::onPrintSettingsMenu,
           [&design, &run, frame] { openPrintSettingsWindow(design, run, frame); });
  room.add(Command::openImpositionWindow, [frame] { openImpositionWindow(frame()); });
  room.add(Command::onPrintPreviewMenu, [&design, frame] {
    if (printWindowsRefused(design.document(), frame()) || !services().print) return;
    PrintRequest request;
    request.print = false;
    services().print->runPrintOrPreview(design, request);
  });
  room.add(Command::openPrintToImageWindow,
           [&design, &run, frame] { openPrintToImageWindow(design, run, parentWidgetOf(frame)); });
  room.add(Command::choosePrinterCommand, [&design, &run, frame] {
    choosePrinterCommand(design, run, platform::gdi::installedPrinters(), frame);
  });
  room.add(Command::feedLabelCommand, [] { feedLabelCommand(platform::gdi::installedPrinters()); });
}

}  // namespace qb::app
