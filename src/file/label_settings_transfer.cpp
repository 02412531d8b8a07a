// The label settings block with its page-number, header and quantity parts.
#include <cmath>
#include <utility>

#include "file/design_resolutions.h"
#include "file/record_transfers.h"

namespace qb::file {

using namespace qb::document;

namespace {

constexpr float kEarlyCutLineLength = 5.0f;
constexpr float kEarlyCutLineWidth = 0.1f;
constexpr float kEarlyBleed = 3.0f;

void transfer(Archive& ar, PageNumberSettings& numbers) {
  ar.int32(numbers.position);
  ar.int32(numbers.alignment);
  ar.int32(numbers.numberStyle);
  ar.int32(numbers.startNumber);
  qb::file::transfer(ar, numbers.font, FontForm::NoAngle);
  ar.int32(numbers.colour);
  ar.text(numbers.headText);
  ar.text(numbers.tailText);
  if (ar.hasVersion(3.0f)) {
    ar.float32(numbers.edgeMargin);
    ar.float32(numbers.alignOffset);
  } else {
    std::int32_t margin = 0;
    ar.int32(margin);
    numbers.edgeMargin = static_cast<float>(margin);
  }
  if (!ar.hasVersion(2.7f)) return;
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
  ar.rebuildName(ObjectType::DataSource, quantity.sourceName);
  ar.text(quantity.fieldName);
  ar.int32(quantity.fieldNumber);
  if (ar.repairing() && quantity.copiesPerLabel == 0) quantity.copiesPerLabel = 1;
  if (!ar.hasVersion(8.0f)) return;
  ar.boolean(quantity.internalSerial);
  ar.text(quantity.serialObjectName);
}

// Files before 8.6 marked their cut lines with four flags; the first one
// set names the style.
void settleEarlyCutLines(LabelSettings& s) {
  const std::pair<std::int32_t, CutLineStyle> flags[] = {
      {s.legacyFrame, CutLineStyle::Frame},
      {s.legacyCutLine1, CutLineStyle::CutLine1},
      {s.legacyRegistrationMarks, CutLineStyle::RegistrationMarks},
      {s.legacyCutLine2, CutLineStyle::CutLine2},
  };
  s.cutLineStyle = static_cast<std::int32_t>(CutLineStyle::None);
  for (const auto& [flag, style] : flags) {
    if (flag != 0) {
      s.cutLineStyle = static_cast<std::int32_t>(style);
      break;
    }
  }
  s.cutLineLength = kEarlyCutLineLength;
  s.cutLineWidth = kEarlyCutLineWidth;
  if (std::fabs(static_cast<double>(s.bleed)) <= 1e-7) s.bleed = kEarlyBleed;
}

void transferCutLines(Archive& ar, LabelSettings& s) {
  if (ar.inVersions(6.6f, 8.6f)) ar.boolean(s.legacyCutLine2);
  if (ar.hasVersion(6.6f)) ar.int32(s.cutLineColour);
  if (ar.hasVersion(7.0f)) ar.float32(s.bleed);
  if (ar.olderThan(8.6f)) return settleEarlyCutLines(s);
  ar.int32(s.cutLineStyle);
  ar.float32(s.cutLineLength);
  ar.float32(s.cutLineWidth);
}

// Files of 3.5 stored the position in the resolution list.
void transferDesignDpi(Archive& ar, LabelSettings& s) {
  if (!ar.hasVersion(3.5f)) return;
  ar.measure(s.designDpi);
  if (!ar.inVersions(3.5f, 3.6f)) return;
  const auto& list = designResolutions();
  const bool listed = s.designDpi >= 1 && s.designDpi <= static_cast<std::int32_t>(list.size());
  const auto& printerDpi = ar.context().printerNominalDpi;
  s.designDpi = listed ? list[static_cast<std::size_t>(s.designDpi - 1)] : printerDpi ? printerDpi() : 0;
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
  // Before 3.5 the flag was stored the other way round.
  if (ar.olderThan(3.5f)) s.autoFit = s.autoFit == 0 ? 1 : 0;
  ar.int32(s.printPageNumbers);
  if (ar.olderThan(8.6f)) ar.boolean(s.legacyFrame);
  ar.int32(s.labelQuantity);
  if (ar.olderThan(8.6f)) ar.boolean(s.legacyCutLine1);
  if (ar.inVersions(1.35f, 8.6f)) ar.boolean(s.legacyRegistrationMarks);
  ar.int32(s.orientation);
  if (ar.hasVersion(1.1f)) ar.boolean(s.mirror);
  if (ar.hasVersion(1.2f)) ar.int32(s.rollColumns);
  if (s.printPageNumbers == 1) transfer(ar, s.pageNumbers);
  if (ar.hasVersion(1.35f)) {
    ar.int32(s.columns);
    ar.int32(s.rows);
    ar.int32(s.printHeader);
    if (s.printHeader == 1) transfer(ar, s.header);
  }
  if (ar.hasVersion(3.0f)) {
    ar.float32(s.skewCorrectionX);
    ar.float32(s.skewCorrectionY);
  }
  if (ar.hasVersion(6.5f)) {
    ar.float32(s.gapCorrectionX);
    ar.float32(s.gapCorrectionY);
  }
  transferCutLines(ar, s);
  transferDesignDpi(ar, s);
  if (ar.hasVersion(3.5f)) ar.boolean(s.pixelDriver);
  if (ar.hasVersion(3.9f)) transfer(ar, s.quantity);
}

}  // namespace qb::file
