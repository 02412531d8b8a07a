/*
 * Replays a loaded or restored document to the views as a fixed series of notifications, with undo
 * recording and control events held off by scope objects. The document is only read here; the
 * views carry the results. The label tip is a separate step that the refresh does not call.
 */
#include "file/load_refresh.h"

#include <optional>

#include "file/undo_history.h"
#include "platform/text.h"

namespace qb::file {

using namespace qb::document;

namespace {

// Holds the control-change handlers off for the refresh.
class SuppressedEvents {
 public:
  explicit SuppressedEvents(DocumentViews& views) : views_(views) { views_.refreshing(true); }
  // Being in the destructor, the release also happens when a view call leaves the block by an
  // exception.
  ~SuppressedEvents() { views_.refreshing(false); }
  SuppressedEvents(const SuppressedEvents&) = delete;
  SuppressedEvents& operator=(const SuppressedEvents&) = delete;

 private:
  DocumentViews& views_;
};

void showCurrentObject(const LabelDocument& document, DocumentViews& views) {
  // The current object counts from 1 and 0 means none. For 0 the index wraps round, but it is used
  // only after the test for a positive number.
  const auto index = static_cast<std::size_t>(document.currentObject - 1);
  views.currentObjectChanged(document.currentObject > 0 ? &document.objectList[index] : nullptr);
}

}  // namespace

std::string windowCaption(const LabelDocument& document, const TextTranslator& translate) {
  const std::string title = platform::gbk("Quilbar 通用条码标签设计系统");
  std::string caption = translate ? translate(title) : title;
  if (!document.currentFilePath.empty()) caption += " - " + document.currentFilePath;
  return caption;
}

void refreshAfterLoad(const LabelDocument& document, DocumentViews& views, const RefreshOptions& options) {
  std::optional<UndoHistory::BusyScope> busy;
  // The scope lives until the function returns, so the history stays busy during the closing
  // gestureEnded call too.
  if (options.history) busy.emplace(*options.history);
  // A current object past the list is a damaged label: nothing is shown.
  if (document.currentObject > static_cast<std::int32_t>(document.objectList.size())) return;
  {
    SuppressedEvents suppressed(views);
    const LabelSettings& settings = document.labelSettings;
    views.paperChanged(settings.paperWidth, settings.paperHeight);
    views.labelPlaced();
    views.dataSourcesRead();
    if (options.rescroll) {
      views.viewRecentred();
    } else {
      views.documentChanged();
    }
    views.labelPageChanged();
    showCurrentObject(document, views);
    views.captionChanged(windowCaption(document, options.translate));
    views.positionChanged();
    views.selectionChanged();
    views.focusCanvas();
  }
  // This comes after the inner block so that the views have already been told the refresh is over.
  views.gestureEnded();
}

void showLabelTipIfAsked(const LabelDocument& document, DocumentViews& views) {
  // The flag must be exactly 1, and a tip already open is left alone.
  if (document.designHeader.showTipOnOpen == 1 && !views.labelTipOpen()) {
    views.labelTipAsked(document.designHeader.workName, document.designHeader.workDescription);
  }
}

}  // namespace qb::file
