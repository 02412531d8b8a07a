/*
 * Fills in the callbacks that run after a data source is added. They keep the plain frame pointer,
 * so the frame must outlive the hooks.
 */
#include "app/data_sources/added_source_views.h"

#include <QComboBox>

#include "app/data_sources/data_source_combos.h"
#include "app/frame/frame_window.h"
#include "app/language/translation.h"
#include "platform/text.h"

namespace qb::app {

data::AddSourceHooks addedSourceHooks(FrameWindow* frame) {
  data::AddSourceHooks hooks;
  hooks.translate = [](const std::string& gbk) { return translateText(gbk); };
  if (!frame) return hooks;
  hooks.nameAdded = [frame](const std::string& name) {
    QComboBox* combo = frame->objectListCombo();
    if (!combo) return;
    combo->insertItem(0, platform::toQString(name));
    combo->setCurrentIndex(0);
  };
  // The false keeps the redraw, so the editor's views are told of the change too.
  hooks.listsChanged = [frame] { refillDataSourceCombos(frame->canvasHost(), false); };
  return hooks;
}

}  // namespace qb::app
