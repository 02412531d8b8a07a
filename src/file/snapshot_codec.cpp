#include "file/snapshot_codec.h"

#include "file/record_transfers.h"
#include "file/snapshot_transfers.h"

namespace qb::file {

using namespace qb::document;

namespace {

// The one layout, for the writer and the reader alike. `objects` is the
// document's list when writing and the restored list when reading.
void transferSnapshot(Archive& ar, LabelDocument& document, std::vector<LayerEntry>& objects,
                      PicturePool& pool) {
  DesignHeader& header = document.designHeader;
  transferHeaderFields(ar, header);
  ar.text(header.password);
  ar.text(header.createdTime);
  ar.text(header.modifiedTime);
  ar.int32(document.currentObject);
  ar.array(document.selection, kMinIntBytes, [&](std::int32_t& index) { ar.int32(index); });
  // A single current object and a multi-selection never come back together.
  if (ar.reading() && document.currentObject > 0) document.selection.clear();
  ar.text(document.currentFilePath);
  transfer(ar, document.labelPage);
  ar.array(objects, kMinObjectEntryBytes, [&](LayerEntry& entry) { transferSnapshotEntry(ar, entry, pool); });
  transfer(ar, document.labelSettings);
  ar.array(document.guideLines, kMinGuideLineBytes, [&](GuideLine& guide) { transfer(ar, guide); });
}

}  // namespace

std::string writeSnapshot(LabelDocument& document, PicturePool& pool) {
  WriteBuffer out;
  Archive ar(out);
  transferSnapshot(ar, document, document.objectList, pool);
  return out.take();
}

bool readSnapshot(std::string_view snapshot, LabelDocument& document,
                  std::vector<LayerEntry>& restoredObjects, PicturePool& pool) {
  ReadBuffer in(snapshot);
  ReadContext context;
  context.asStored = true;
  Archive ar(in, context);
  transferSnapshot(ar, document, restoredObjects, pool);
  return !in.damaged() && in.remaining() == 0;
}

}  // namespace qb::file
