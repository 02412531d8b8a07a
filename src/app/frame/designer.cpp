#include "app/frame/designer.h"

#include "app/frame/frame_window.h"

namespace qb::app {

// The history tells the main window's views, none while there is none.
Designer::Designer()
    : design_(document_),
      editor_(design_),
      properties_(editor_),
      history_(document_, [this] { return frameWindow_ ? &frameWindow_->documentViews() : nullptr; }) {}

}  // namespace qb::app
