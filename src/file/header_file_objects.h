#pragma once
// A header file's objects made ready for one run of the open label: moved so
// that the block they draw starts at the label's origin, and renamed above
// the label's own names, type by type, so that no name of the header is
// taken for one of the label's and every header binding keeps naming the
// header's own data source.

#include <optional>
#include <vector>

#include "document/label_object.h"
#include "document/object_names.h"

namespace qb::file {

// The size of the block a header draws, 0.01 mm.
struct HeaderBlock {
  float width = 0.0f;
  float height = 0.0f;
};

// The block runs from the smallest x and y of the first corners to the
// largest x and y of the second corners of every object but data sources
// (hidden ones too). Every object, data sources included, with its curve
// points and polygon vertices, moves by the block's top-left corner. Nothing
// moves, and there is no block, when no object but data sources is there.
std::optional<HeaderBlock> moveHeaderObjectsToOrigin(std::vector<document::LayerEntry>& objects);

// Each header object is named by its type's prefix and the number its name
// carries plus the highest number of that type among the label's objects
// (0 when it has none); its alias becomes that name. A data-source binding
// is renumbered the same way under the data-source prefix, so that it still
// names the header's data source.
void renumberHeaderObjectNames(const std::vector<document::LayerEntry>& design,
                               std::vector<document::LayerEntry>& header,
                               const document::TextTranslator& translate = {});

}  // namespace qb::file
