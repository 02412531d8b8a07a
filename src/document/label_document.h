#pragma once
// The document: everything a label file and an undo snapshot hold, in the
// order they hold it. The program's one is its designer's.

#include <cstdint>
#include <string>
#include <vector>

#include "document/design_header.h"
#include "document/label_object.h"
#include "document/label_page.h"
#include "document/label_settings.h"

namespace qb::document {

struct LabelDocument {
  DesignHeader designHeader;
  std::int32_t currentObject = 0;       // 1-based index into objectList, 0 none
  std::vector<std::int32_t> selection;  // indices of a multi-selection
  float zoomFactor = 0.0f;
  std::string currentFilePath;
  LabelPage labelPage;
  std::vector<LayerEntry> objectList;  // element i-1 is object i
  LabelSettings labelSettings;
  std::vector<GuideLine> guideLines;
  // Not held in files or snapshots.
  std::int32_t documentOpen = 0;
  std::int32_t documentModified = 0;

  bool operator==(const LabelDocument&) const = default;
};

}  // namespace qb::document
