#pragma once
// The records whose snapshot layout differs from their label-file layout.

#include "document/label_object.h"
#include "document/picture_pool.h"
#include "file/archive.h"

namespace qb::file {

// One object entry of a snapshot: the entry head, the snapshot-only flag,
// the block of the object's type and the interface-variable flag.
void transferSnapshotEntry(Archive& ar, document::LayerEntry& entry, document::PicturePool& pool);

}  // namespace qb::file
