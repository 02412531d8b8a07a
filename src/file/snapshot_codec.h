#pragma once
// Undo snapshots: the whole document as one flat run of values, held in
// memory only. The layout follows the label file's body record for record
// except where a snapshot keeps more of the document as it is on screen:
// the password unencoded and the modification time as held, no tag,
// version, zoom or trailer, a flag more in every object entry, pictures by
// their position in the picture pool, and the drawn state of every
// two-dimensional code (encoder results, the options and data as last
// drawn), so that a restored code is drawn without encoding it again.

#include <string>
#include <string_view>
#include <vector>

#include "document/label_document.h"
#include "document/picture_pool.h"

namespace qb::file {

// The snapshot of `document`. Flags are settled to 0 or 1 and texts end at
// their first zero byte in the document itself, as the snapshot holds them.
// Picture bytes not yet in `pool` are added to it, so that every picture of
// a snapshot can be found again.
std::string writeSnapshot(document::LabelDocument& document, document::PicturePool& pool);

// Reads a snapshot back: the design header (but its tag, version and
// trailer mark), the current object and selection, the file path, the label
// page, the label settings and the guide lines go into `document` in place;
// the objects, each read into a freshly built entry, replace
// `restoredObjects` (the document's object list stays as it is). A selection
// comes back only when no single object is current. False when the bytes
// are not one whole snapshot; the values read until then are kept.
// Pictures come from `pool`, which reading leaves as it is.
bool readSnapshot(std::string_view snapshot, document::LabelDocument& document,
                  std::vector<document::LayerEntry>& restoredObjects, document::PicturePool& pool);

}  // namespace qb::file
