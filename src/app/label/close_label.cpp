#include "app/label/close_label.h"

#include <QComboBox>
#include <QTabWidget>

#include "app/canvas/canvas_host.h"
#include "app/canvas/design_canvas.h"
#include "app/canvas/draw_tool_choice.h"
#include "app/editing/clipboard_commands.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/label/shut_down.h"
#include "app/language/translation.h"
#include "document/document_views.h"
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The closed label's objects, guides, page and settings go; the label's
// properties, the zoom and the undo history stay (nothing reaches the
// history while no label is open).
void emptyDocument(Designer& designer, CanvasHost* window) {
  document::LabelDocument& document = designer.document();
  document.currentFilePath.clear();
  document.currentObject = 0;
  designer.editor().editing().selectedGuide = 0;
  document.selection.clear();
  document.objectList.clear();
  document.guideLines.clear();
  // While the label is still open, so that the pointer's own handling runs.
  if (window) resetToolToPointer(*window);
  document.labelPage = document::LabelPage{};
  document.labelSettings = document::LabelSettings{};
  document.documentOpen = 0;
  document.documentModified = 0;
}

void showPlaceholderInObjectCombo(CanvasHost& window) {
  QComboBox* combo = window.objectListCombo();
  if (!combo) return;
  combo->clear();
  combo->addItem(translateText(u("---------无对应属性---------")));
  combo->setCurrentIndex(0);
  combo->setEnabled(false);
}

void resetCanvasView(CanvasHost& window) {
  DesignCanvas& canvas = window.designCanvas();
  canvas.setScrollPosition(false, 0);
  canvas.setScrollPosition(true, 0);
  canvas.view().setRulerOrigin({0.0f, 0.0f});
}

}  // namespace

void showNoLabel(CanvasHost& window) {
  document::DocumentViews& views = window.documentViews();
  views.dataSourcesChanged();
  views.documentChanged();
  resetCanvasView(window);
  if (auto* pages = window.control<QTabWidget>(main_window::选择夹2)) pages->setCurrentIndex(0);
  {
    SuppressControlEvents quiet;
    window.clearPositionReadouts();
  }
  render::CanvasView& view = window.designCanvas().view();
  view.setScrollOffsetFromPixels(0.0f, true, 0.0f, true);
  view.drawRulers();
  showPlaceholderInObjectCombo(window);
  if (QWidget* size = window.control(main_window::属性_总底)) size->hide();
  // The clipboard goes with the label only while the settings ask for it.
  clearClipboardForNewLabel(window.designer());
  views.historyStepsChanged(false, false);
}

void closeLabelCommand(Designer& designer, FrameWindow* frame) {
  if (!askSaveChanges(designer.document(), frame)) return;
  CanvasHost* window = canvasHostOf(frame);
  if (window) window->widget().setWindowTitle(translateText(u("Quilbar 通用条码标签设计系统")));
  emptyDocument(designer, window);
  if (window) showNoLabel(*window);
}

}  // namespace qb::app
