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
  explicit SuppressedEvents(LoadRefreshTargets& targets) : targets_(targets) {
    targets_.suppressControlEvents(true);
  }
  ~SuppressedEvents() { targets_.suppressControlEvents(false); }
  SuppressedEvents(const SuppressedEvents&) = delete;
  SuppressedEvents& operator=(const SuppressedEvents&) = delete;

 private:
  LoadRefreshTargets& targets_;
};

void selectCurrentObject(const LabelDocument& document, LoadRefreshTargets& targets) {
  if (document.currentObject > 0) {
    const LayerEntry& current = document.objectList[static_cast<std::size_t>(document.currentObject - 1)];
    targets.selectObjectComboItem(objectDisplayName(current));
  } else {
    targets.selectLabelPageItem();
  }
}

}  // namespace

std::string windowCaption(const LabelDocument& document, const TextTranslator& translate) {
  const std::string title = platform::gbk("Quilbar 通用条码标签设计系统");
  std::string caption = translate ? translate(title) : title;
  if (!document.currentFilePath.empty()) caption += " - " + document.currentFilePath;
  return caption;
}

void refreshAfterLoad(const LabelDocument& document, LoadRefreshTargets& targets,
                      const RefreshOptions& options) {
  std::optional<UndoHistory::BusyScope> busy;
  if (options.history) busy.emplace(*options.history);
  // A current object past the list is a damaged label: nothing is shown.
  if (document.currentObject > static_cast<std::int32_t>(document.objectList.size())) return;
  {
    SuppressedEvents suppressed(targets);
    const LabelSettings& settings = document.labelSettings;
    targets.setPaperSize(settings.paperWidth, settings.paperHeight);
    targets.centreLabelOnCanvas();
    targets.updateScrollFactors();
    targets.refillDataSourceCombos();
    targets.repairSourceBindings();
    if (options.rescroll) {
      targets.scrollToBars();
    } else {
      targets.redrawCanvas();
    }
    targets.showLabelPageInPanel();
    selectCurrentObject(document, targets);
    targets.setCaption(windowCaption(document, options.translate));
    targets.showPositionReadout();
    targets.showSelectionInPanel();
    targets.focusCanvas();
  }
  targets.enterSelectingMode();
}

void showLabelTipIfAsked(const LabelDocument& document, LoadRefreshTargets& targets) {
  if (document.designHeader.showTipOnOpen == 1 && !targets.labelTipOpen()) {
    targets.showLabelTip(document.designHeader.workName, document.designHeader.workDescription);
  }
}

}  // namespace qb::file
