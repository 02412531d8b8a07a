#include "file/snapshot_transfers.h"

#include "file/record_transfers.h"

namespace qb::file {

using namespace qb::document;

namespace {

// A linked or embedded picture is kept as its position in the pool (0 for
// no picture). Pictures are added to the pool as they are written, so that
// no picture of a snapshot comes back without its bytes.
void transferPictureReference(Archive& ar, PictureSettings& picture, PicturePool& pool) {
  std::int32_t position = 0;
  if (ar.writing() && !picture.pictureData.empty()) position = pool.addUnique(picture.pictureData);
  ar.int32(position);
  if (ar.reading()) picture.pictureData = pool.at(position);
}

// The face-name bytes with their count, whatever it is.
void transferCountedFaceName(Archive& ar, TextSettings& text) {
  std::string& face = text.faceDetails.faceName;
  std::int32_t count = static_cast<std::int32_t>(face.size());
  ar.int32(count);
  if (ar.reading()) face.clear();
  const std::int32_t allowed = ar.checkedCount(count, 1);
  for (std::int32_t i = 0; i < allowed; ++i) {
    auto byte = ar.writing() ? static_cast<std::uint8_t>(face[static_cast<std::size_t>(i)]) : std::uint8_t{0};
    ar.byte(byte);
    if (ar.reading()) face.push_back(static_cast<char>(byte));
  }
}

SymbolOptionRecords lastDrawnOptions(Code2DSettings& code) {
  return {code.lastPdf417,   code.lastQr,          code.lastDataMatrix,
          code.lastMaxiCode, code.lastMicroPdf417, code.lastAztec};
}

// The label file's block with the encoder results after their options, and
// after the content the options, rows, data and module size of the last
// drawing (the options of the current symbology only).
void transferSnapshotCode2D(Archive& ar, Code2DSettings& code) {
  transferCode2DHead(ar, code);
  transferSymbolOptions(ar, code.symbology, currentOptions(code), EncoderResults::Carried);
  transferCode2DContent(ar, code);
  transferSymbolOptions(ar, code.symbology, lastDrawnOptions(code), EncoderResults::Carried);
  ar.array(code.encodedRows, kMinTextBytes, [&](std::string& row) { ar.text(row); });
  ar.text(code.lastData);
  ar.float32(code.lastModuleSize);
  transferCode2DTail(ar, code);
}

void transferSnapshotTypeBlock(Archive& ar, LabelObject& object, PicturePool& pool) {
  switch (object.objectType()) {
    case ObjectType::Picture:
      return transferPicture(ar, object.picture(), [&pool](Archive& a, PictureSettings& picture) {
        transferPictureReference(a, picture, pool);
      });
    case ObjectType::Text:
      return transferText(ar, object.text(), transferCountedFaceName);
    case ObjectType::Code2D:
      return transferSnapshotCode2D(ar, object.code2d());
    default:
      return transferTypeBlock(ar, object);
  }
}

}  // namespace

void transferSnapshotEntry(Archive& ar, LayerEntry& entry, PicturePool& pool) {
  transferEntryHead(ar, entry);
  ar.boolean(entry.object.runtimeFlag);
  transferSnapshotTypeBlock(ar, entry.object, pool);
  ar.boolean(entry.object.interfaceVariable);
}

}  // namespace qb::file
