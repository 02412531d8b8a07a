// The label settings block with its page-number, header and quantity parts.
#include "file/record_transfers.h"

namespace qb::file {

using namespace qb::document;

namespace {

void transfer(Archive& ar, PageNumberSettings& numbers) {
  ar.int32(numbers.position);
  ar.int32(numbers.alignment);
  ar.int32(numbers.numberStyle);
  ar.int32(numbers.startNumber);
  qb::file::transfer(ar, numbers.font, FontForm::NoAngle);
  ar.int32(numbers.colour);
  ar.text(numbers.headText);
  ar.text(numbers.tailText);
  ar.float32(numbers.edgeMargin);
  ar.float32(numbers.alignOffset);
  ar.boolean(numbers.productionMark);
  ar.int32(numbers.markObjectIndex);
  ar.text(numbers.connector);
  ar.boolean(numbers.hideNumber);
  ar.int32(numbers.pageFilter);
}

void transfer(Archive& ar, HeaderSettings& header) {
  ar.int32(header.position);
  ar.int32(header.alignment);
  ar.float32(header.topMargin);
  ar.float32(header.leftMargin);
  ar.int32(header.kind);
  switch (static_cast<HeaderKind>(header.kind)) {
    case HeaderKind::Text:
      ar.text(header.text);
      qb::file::transfer(ar, header.font, FontForm::NoAngle);
      ar.int32(header.colour);
      break;
    case HeaderKind::Graphic:
      ar.text(header.graphicName);
      ar.int32(header.keepInLabels);
      break;
    case HeaderKind::File:
      ar.text(header.filePath);
      break;
    default:
      break;
  }
}

void transfer(Archive& ar, QuantitySettings& quantity) {
  ar.byte(quantity.quantityFromField);
  ar.int32(quantity.copiesPerLabel);
  ar.text(quantity.sourceName);
  ar.rebuildName(typeCode(ObjectType::DataSource), quantity.sourceName);
  ar.text(quantity.fieldName);
  ar.int32(quantity.fieldNumber);
  if (ar.repairing() && quantity.copiesPerLabel == 0) quantity.copiesPerLabel = 1;
  ar.boolean(quantity.internalSerial);
  ar.text(quantity.serialObjectName);
}

}  // namespace

void transfer(Archive& ar, LabelSettings& s) {
  ar.int32(s.printerKind);
  ar.int32(s.paperIndex);
  for (float* length :
       {&s.paperWidth, &s.paperHeight, &s.horizontalGap, &s.verticalGap, &s.topMargin, &s.leftMargin}) {
    ar.float32(*length);
  }
  ar.int32(s.startPosition);
  if (ar.repairing() && s.startPosition == 0) s.startPosition = 1;
  ar.int32(s.arrangement);
  ar.int32(s.autoFit);
  ar.int32(s.printPageNumbers);
  ar.int32(s.labelQuantity);
  ar.int32(s.orientation);
  ar.boolean(s.mirror);
  ar.int32(s.rollColumns);
  if (s.printPageNumbers == 1) transfer(ar, s.pageNumbers);
  ar.int32(s.columns);
  ar.int32(s.rows);
  ar.int32(s.printHeader);
  if (s.printHeader == 1) transfer(ar, s.header);
  ar.float32(s.skewCorrectionX);
  ar.float32(s.skewCorrectionY);
  ar.float32(s.gapCorrectionX);
  ar.float32(s.gapCorrectionY);
  ar.int32(s.cutLineColour);
  ar.float32(s.bleed);
  ar.int32(s.cutLineStyle);
  ar.float32(s.cutLineLength);
  ar.float32(s.cutLineWidth);
  ar.int32(s.designDpi);
  ar.boolean(s.pixelDriver);
  transfer(ar, s.quantity);
}

}  // namespace qb::file
