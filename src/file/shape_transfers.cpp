// Blocks of the shape objects and of the picture object.
#include "file/record_transfers.h"

namespace qb::file {

using namespace qb::document;

namespace {

void transferPoints(Archive& ar, std::vector<DocPoint>& points) {
  ar.array(points, kMinPointBytes, [&](DocPoint& point) {
    ar.float32(point.x);
    ar.float32(point.y);
  });
}

template <typename Style>
void transferOutlineAndFill(Archive& ar, Style& style) {
  ar.int32(style.penStyle);
  ar.float32(style.borderWidth);
  ar.int32(style.borderColour);
  ar.int32(style.fillColour);
  ar.int32(style.hatchStyle);
  ar.int32(style.hatchColour);
}

}  // namespace

void transfer(Archive& ar, LineStyle& line) {
  ar.int32(line.penStyle);
  ar.float32(line.width);
  ar.int32(line.colour);
  ar.boolean(line.startArrow);
  ar.boolean(line.endArrow);
  ar.int32(line.arrowSize);
}

void transfer(Archive& ar, ShapeStyle& shape) { transferOutlineAndFill(ar, shape); }

void transfer(Archive& ar, RectangleStyle& rectangle) {
  transferOutlineAndFill(ar, rectangle);
  ar.boolean(rectangle.rounded);
  ar.float32(rectangle.cornerWidth);
  ar.float32(rectangle.cornerHeight);
}

void transfer(Archive& ar, GradientFill& gradient) {
  // Exactly two colours, without a count.
  gradient.colours.resize(2);
  ar.int32(gradient.colours[0]);
  ar.int32(gradient.colours[1]);
  ar.int32(gradient.direction);
}

void transfer(Archive& ar, PolygonShape& polygon) {
  transferPoints(ar, polygon.vertices);
  transferOutlineAndFill(ar, polygon);
}

void transfer(Archive& ar, CurveShape& curve) {
  ar.int32(curve.penStyle);
  ar.float32(curve.width);
  ar.int32(curve.colour);
  transferPoints(ar, curve.points);
  ar.int32(curve.roughness);
}

void transferPicture(Archive& ar, PictureSettings& picture, const PictureBytesTransfer& pictureBytes) {
  ar.int32(picture.sourceKind);
  ar.text(picture.path);
  if (picture.sourceKind == static_cast<std::int32_t>(PictureSourceKind::LinkedFile) ||
      picture.sourceKind == static_cast<std::int32_t>(PictureSourceKind::Embedded)) {
    pictureBytes(ar, picture);
  } else if (picture.sourceKind == static_cast<std::int32_t>(PictureSourceKind::SourceField)) {
    ar.text(picture.sourceName);
    ar.rebuildName(typeCode(ObjectType::DataSource), picture.sourceName);
    ar.text(picture.fieldName);
    ar.int32(picture.fieldNumber);
  }
  ar.int32(picture.transparentColour);
  ar.boolean(picture.mirrorHorizontal);
  ar.boolean(picture.mirrorVertical);
  ar.int32(picture.rotation);
  ar.boolean(picture.lockAspect);
  ar.int32(picture.dpi);
  ar.int32(picture.colourEffect);
  ar.int32(picture.threshold);
}

// A label file embeds the bytes of an embedded picture; a linked one is
// loaded again from its path after opening.
void transfer(Archive& ar, PictureSettings& picture) {
  transferPicture(ar, picture, [](Archive& a, PictureSettings& p) {
    if (p.sourceKind == static_cast<std::int32_t>(PictureSourceKind::Embedded)) a.bytes(p.pictureData);
  });
}

}  // namespace qb::file
