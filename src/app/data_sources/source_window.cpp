#include "app/data_sources/source_window.h"

#include <utility>

#include "app/data_sources/source_window_frame.h"

namespace qb::app {

SourceWindow::SourceWindow(const platform::WindowName& name, document::LabelDocument& document,
                           QWidget* parent)
    : QDialog(parent), document_(document) {
  prepareSourceWindow(this, name);
}

void SourceWindow::buildParts(const SourcePartsProfile& profile, RecordRangeHooks hooks) {
  parts_ = buildSourceParts(profile, std::move(hooks), this);
}

}  // namespace qb::app
