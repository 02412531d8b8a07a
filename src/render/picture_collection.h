#pragma once
// Gathers the pictures of a loaded label into the picture pool.

#include "document/label_document.h"

namespace qb::render {

// Adds every distinct picture of the document's picture objects (a linked
// file as its bitmap, embedded bytes as they are) that the pool does not
// hold yet; true when the pool is not empty afterwards.
bool collectPictureData(const document::LabelDocument& document);

}  // namespace qb::render
