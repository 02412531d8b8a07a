#pragma once
// The base of every data-source window, of the file kinds and of the
// database kinds alike: a modal window titled after its kind that builds
// the parts of its profile (table choice, field list, preview, record range,
// status bar, buttons) below a group of its own and holds them. What the
// window reads and keeps while it is open is its own state, closed with it.

#include <QDialog>

#include "app/data_sources/source_window_parts.h"
#include "platform/ui/window_names.h"

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

class SourceWindow : public QDialog {
  Q_OBJECT

 protected:
  // `document`: the label whose current data-source object the window edits.
  SourceWindow(const platform::WindowName& name, document::LabelDocument& document, QWidget* parent);

  // Builds the parts of `profile`; the window's own group is built before.
  void buildParts(const SourcePartsProfile& profile, RecordRangeHooks hooks);

  document::LabelDocument& document_;
  SourceParts parts_;
};

}  // namespace qb::app
