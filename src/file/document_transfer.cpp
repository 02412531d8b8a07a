// The label page, the object entries and the guide lines.
#include <cmath>

#include "file/record_transfers.h"

namespace qb::file {

using namespace qb::document;

void transferHeaderFields(Archive& ar, DesignHeader& header) {
  for (std::string* text : {&header.workName, &header.workDescription, &header.author, &header.postcode,
                            &header.address, &header.phone, &header.fax, &header.email, &header.homePage}) {
    ar.text(*text);
  }
  ar.int32(header.showTipOnOpen);
  ar.int32(header.buildStamp);
}

void transferBody(Archive& ar, LabelDocument& document) {
  ar.int32(document.currentObject);
  ar.array(document.selection, kMinIntBytes, [&](std::int32_t& index) { ar.int32(index); });
  ar.float32(document.zoomFactor);
  // A zoom of zero would leave the canvas without a scale.
  if (ar.reading() && std::fabs(static_cast<double>(document.zoomFactor)) <= 1e-7) document.zoomFactor = 1.0f;
  ar.text(document.currentFilePath);
  transfer(ar, document.labelPage);
  ar.array(document.objectList, kMinObjectEntryBytes, [&](LayerEntry& entry) { transfer(ar, entry); });
  transfer(ar, document.labelSettings);
  ar.array(document.guideLines, kMinGuideLineBytes, [&](GuideLine& guide) { transfer(ar, guide); });
}

void transfer(Archive& ar, LabelPage& page) {
  ar.float32(page.width);
  ar.float32(page.height);
  ar.int32(page.shape);
  ar.int32(page.backgroundColour);
  ar.int32(page.texture);
  ar.int32(page.textureColour);
  ar.bytes(page.reservedBytes);
  ar.float32(page.cornerSize);
  ar.int32(page.reservedInt);
  ar.text(page.reservedText);
}

void transfer(Archive& ar, GuideLine& guide) {
  ar.int32(guide.orientation);
  ar.float32(guide.position);
}

void transferTypeBlock(Archive& ar, LabelObject& object) {
  switch (static_cast<ObjectType>(object.objectType)) {
    case ObjectType::Line:
      return transfer(ar, object.line);
    case ObjectType::Curve:
      return transfer(ar, object.curve);
    case ObjectType::Circle:
      return transfer(ar, object.circle);
    case ObjectType::Rectangle:
      return transfer(ar, object.rectangle);
    case ObjectType::FilledRectangle:
      return transfer(ar, object.gradient);
    case ObjectType::Polygon:
      return transfer(ar, object.polygon);
    case ObjectType::Diamond:
      return transfer(ar, object.diamond);
    case ObjectType::Paragraph:
      return transfer(ar, object.paragraph);
    case ObjectType::Text:
      return transfer(ar, object.text);
    case ObjectType::Picture:
      return transfer(ar, object.picture);
    case ObjectType::Code2D:
      return transfer(ar, object.code2d);
    case ObjectType::Barcode:
      return transfer(ar, object.barcode);
    case ObjectType::DataSource:
      return transfer(ar, object.dataSource);
    default:
      return;  // tables and unknown types carry no block
  }
}

void transferEntryHead(Archive& ar, LayerEntry& entry) {
  ar.text(entry.name);
  ar.boolean(entry.locked);
  ar.boolean(entry.hidden);
  ar.boolean(entry.nonPrinting);
  ar.int32(entry.reservedInt1);
  ar.int32(entry.reservedInt2);
  ar.text(entry.lockPassword);
  LabelObject& object = entry.object;
  ar.text(object.alias);
  for (DocPoint& point : object.points) {
    ar.float32(point.x);
    ar.float32(point.y);
  }
  ar.int32(object.objectType);
}

void transfer(Archive& ar, LayerEntry& entry) {
  transferEntryHead(ar, entry);
  LabelObject& object = entry.object;
  ar.rebuildName(object.objectType, entry.name);
  // An alias that says no more than the name is dropped, as the object list
  // shows the name alone then.
  if (ar.reading() && !ar.context().noPrompt && object.alias == entry.name) object.alias.clear();
  transferTypeBlock(ar, object);
  ar.boolean(object.interfaceVariable);
}

}  // namespace qb::file
