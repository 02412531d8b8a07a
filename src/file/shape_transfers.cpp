// Blocks of the shape objects and of the picture object.
#include "file/record_transfers.h"

namespace qb::file {

using namespace qb::document;

namespace {

// Each point is two four-byte floats, x then y, which is the 8 bytes of kMinPointBytes.
void transferPoints(Archive& ar, std::vector<DocPoint>& points) {
  ar.array(points, kMinPointBytes, [&](DocPoint& point) {
    ar.float32(point.x);
    ar.float32(point.y);
  });
}

// Files before 8.5 held stroke widths as whole steps of 0.3 mm and corner
// sizes in 0.01 mm, both as integers.
void transferLength(Archive& ar, float& value, double perStoredUnit) {
  if (ar.hasVersion(8.5f)) return ar.float32(value);
  std::int32_t stored = 0;
  ar.int32(stored);
  // A stored stroke width of 3 becomes 0.9 mm, and a stored corner size of 250 becomes 2.5 mm.
  value = static_cast<float>(stored * perStoredUnit);
}

void transferStrokeWidth(Archive& ar, float& width) { transferLength(ar, width, 0.3); }

// Ellipse-like shapes aside, rectangles and polygons use this sequence too, so a field added here
// changes the layout of each block that calls it.
template <typename Style>
void transferOutlineAndFill(Archive& ar, Style& style) {
  ar.int32(style.penStyle);
  transferStrokeWidth(ar, style.borderWidth);
  ar.int32(style.borderColour);
  ar.int32(style.fillColour);
  ar.int32(style.hatchStyle);
  ar.int32(style.hatchColour);
}

}  // namespace

void transfer(Archive& ar, LineStyle& line) {
  ar.int32(line.penStyle);
  transferStrokeWidth(ar, line.width);
  ar.int32(line.colour);
  ar.boolean(line.startArrow);
  ar.boolean(line.endArrow);
  if (ar.hasVersion(1.3f)) ar.measure(line.arrowSize);
}

void transfer(Archive& ar, ShapeStyle& shape) { transferOutlineAndFill(ar, shape); }

void transfer(Archive& ar, RectangleStyle& rectangle) {
  transferOutlineAndFill(ar, rectangle);
  ar.boolean(rectangle.rounded);
  transferLength(ar, rectangle.cornerWidth, 0.01);
  transferLength(ar, rectangle.cornerHeight, 0.01);
}

void transfer(Archive& ar, GradientFill& gradient) {
  // Exactly two colours, without a count.
  gradient.colours.resize(2);
  // The resize makes both subscripts valid for a record that comes in empty. It also cuts a longer
  // list to two, on writing as well as on reading.
  ar.int32(gradient.colours[0]);
  ar.int32(gradient.colours[1]);
  ar.int32(gradient.direction);
}

// The vertices come before the outline here, whereas a curve stores its points after the pen
// fields.
void transfer(Archive& ar, PolygonShape& polygon) {
  transferPoints(ar, polygon.vertices);
  transferOutlineAndFill(ar, polygon);
}

void transfer(Archive& ar, CurveShape& curve) {
  ar.int32(curve.penStyle);
  transferStrokeWidth(ar, curve.width);
  ar.int32(curve.colour);
  transferPoints(ar, curve.points);
  ar.int32(curve.roughness);
}

void transferPicture(Archive& ar, PictureSettings& picture, const PictureBytesTransfer& pictureBytes) {
  // The kind goes first because it selects what follows the path. A kind that matches neither
  // branch adds nothing there and goes straight on to the transparent colour.
  ar.int32(picture.sourceKind);
  ar.text(picture.path);
  if (picture.sourceKind == static_cast<std::int32_t>(PictureSourceKind::LinkedFile) ||
      picture.sourceKind == static_cast<std::int32_t>(PictureSourceKind::Embedded)) {
    // The callback runs for linked and embedded pictures alike, so it has to tell them apart
    // itself if their layouts differ. It must not be empty for these kinds.
    pictureBytes(ar, picture);
  } else if (picture.sourceKind == static_cast<std::int32_t>(PictureSourceKind::SourceField)) {
    ar.text(picture.sourceName);
    ar.rebuildName(ObjectType::DataSource, picture.sourceName);
    ar.text(picture.fieldName);
    ar.int32(picture.fieldNumber);
  }
  ar.int32(picture.transparentColour);
  ar.boolean(picture.mirrorHorizontal);
  ar.boolean(picture.mirrorVertical);
  ar.measure(picture.rotation);
  // These version tests follow the order in which the fields stand in the file. A reader of an
  // older file keeps the record's incoming values for the fields it lacks.
  if (ar.hasVersion(6.6f)) ar.boolean(picture.lockAspect);
  if (ar.hasVersion(8.7f)) ar.int32(picture.dpi);
  if (ar.hasVersion(8.8f)) {
    ar.int32(picture.colourEffect);
    ar.int32(picture.threshold);
  }
}

// A label file embeds the bytes of an embedded picture; a linked one is
// loaded again from its path after opening.
void transfer(Archive& ar, PictureSettings& picture) {
  // The test inside is needed because linked pictures reach this callback too. Without it a reader
  // would take the fields after the path for picture bytes.
  transferPicture(ar, picture, [](Archive& a, PictureSettings& p) {
    if (p.sourceKind == static_cast<std::int32_t>(PictureSourceKind::Embedded)) a.bytes(p.pictureData);
  });
}

}  // namespace qb::file
