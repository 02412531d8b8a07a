#pragma once
// One object of the document: its layer entry and its object record, which
// holds the property records of its own kind only (object_records.h).

#include <array>
#include <cstdint>
#include <string>

#include "document/barcode_settings.h"
#include "document/code2d_settings.h"
#include "document/data_source_def.h"
#include "document/doc_point.h"
#include "document/paragraph_settings.h"
#include "document/picture_settings.h"
#include "document/record_box.h"
#include "document/shape_styles.h"
#include "document/text_settings.h"

namespace qb::document {

// Also the drawing-tool codes. A label file stores the code; a code no kind
// has is kept as read (the object draws nothing and is written back as found).
enum class ObjectType : std::int32_t {
  None = 0,  // no object: an empty clipboard, the label page
  Line = 1,
  Circle = 2,
  Rectangle = 3,
  FilledRectangle = 4,
  Diamond = 5,
  Paragraph = 6,
  Picture = 7,
  Barcode = 8,
  DataSource = 9,
  Text = 10,
  Table = 11,
  Curve = 12,
  Polygon = 13,
  Code2D = 14,
};

// The stored code of a type, and the type of a stored code (any code, known or not).
inline constexpr std::int32_t typeCode(ObjectType type) { return static_cast<std::int32_t>(type); }
inline constexpr ObjectType objectTypeOf(std::int32_t code) { return static_cast<ObjectType>(code); }
// The type codes run from Line (1) to Code2D, the highest.
inline constexpr std::int32_t kObjectTypeCount = typeCode(ObjectType::Code2D);
inline constexpr bool isObjectTypeCode(std::int32_t code) {
  return code >= typeCode(ObjectType::Line) && code <= kObjectTypeCount;
}
inline constexpr bool isKnownObjectType(ObjectType type) { return isObjectTypeCode(typeCode(type)); }

struct LabelObject {
  std::string alias;
  std::array<DocPoint, 2> points{};  // the two corners, 0.01 mm
  ObjectType objectType = ObjectType::None;
  RecordBox<LineStyle> line;
  RecordBox<ShapeStyle> circle;
  RecordBox<RectangleStyle> rectangle;
  RecordBox<GradientFill> gradient;
  RecordBox<ShapeStyle> diamond;
  RecordBox<PictureSettings> picture;
  RecordBox<ParagraphSettings> paragraph;
  RecordBox<BarcodeSettings> barcode;
  RecordBox<Code2DSettings> code2d;
  RecordBox<DataSourceDef> dataSource;
  RecordBox<TextSettings> text;
  RecordBox<PolygonShape> polygon;
  RecordBox<CurveShape> curve;
  std::array<std::int32_t, 3> reserved16{};  // in-memory only
  std::int32_t interfaceVariable = 0;
  std::array<std::int32_t, 2> reserved18{};  // in-memory only
  std::int32_t runtimeFlag = 0;

  bool operator==(const LabelObject&) const = default;
};

// One entry of the object list; the list order is the drawing order.
struct LayerEntry {
  std::string name;  // type prefix and running number
  std::int32_t locked = 0;
  std::int32_t hidden = 0;
  std::int32_t nonPrinting = 0;
  std::int32_t reservedInt1 = 0;  // kept as held
  std::int32_t reservedInt2 = 0;  // kept as held
  LabelObject object;
  std::string lockPassword;
  std::string runtimeText;  // not held in label files

  bool operator==(const LayerEntry&) const = default;
};

}  // namespace qb::document
