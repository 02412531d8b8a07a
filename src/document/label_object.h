#pragma once
// One object of the document: its layer entry and its object record, which
// holds the property record of its own kind only.

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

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

// The record each kind holds, at the index of its type code: a kind's
// record is the alternative it is held in, not its type, so that a circle
// and a diamond, which share ShapeStyle, stay apart. No object, a table and
// a code no kind has hold none.
using KindRecord = std::variant<std::monostate,                // None
                                RecordBox<LineStyle>,          // Line
                                RecordBox<ShapeStyle>,         // Circle
                                RecordBox<RectangleStyle>,     // Rectangle
                                RecordBox<GradientFill>,       // FilledRectangle
                                RecordBox<ShapeStyle>,         // Diamond
                                RecordBox<ParagraphSettings>,  // Paragraph
                                RecordBox<PictureSettings>,    // Picture
                                RecordBox<BarcodeSettings>,    // Barcode
                                RecordBox<DataSourceDef>,      // DataSource
                                RecordBox<TextSettings>,       // Text
                                std::monostate,                // Table
                                RecordBox<CurveShape>,         // Curve
                                RecordBox<PolygonShape>,       // Polygon
                                RecordBox<Code2DSettings>>;    // Code2D
static_assert(std::variant_size_v<KindRecord> == kObjectTypeCount + 1, "one alternative per type code");

// The record type a kind holds.
template <ObjectType Kind>
using RecordOf =
    std::remove_cvref_t<decltype(*std::declval<std::variant_alternative_t<typeCode(Kind), KindRecord>&>())>;

// A change asked of a record the object's kind does not hold: a fault of the
// caller, which would otherwise have written a record nothing reads.
[[noreturn]] void refuseForeignRecord(ObjectType held, ObjectType asked);

// An object holds exactly its kind's record: the type and the record are set
// together (setKind). Reading another kind's record through a const object
// reads a fresh one; reaching it through a non-const one, to change it, is
// refused, so that code which only reads takes the object as const.
struct LabelObject {
  std::string alias;
  std::array<DocPoint, 2> points{};          // the two corners, 0.01 mm
  std::array<std::int32_t, 3> reserved16{};  // in-memory only
  std::int32_t interfaceVariable = 0;
  std::array<std::int32_t, 2> reserved18{};  // in-memory only
  std::int32_t runtimeFlag = 0;

  ObjectType objectType() const { return type_; }
  // Makes the object one of the kind, holding a fresh record of it.
  void setKind(ObjectType type);

  template <ObjectType Kind>
  const RecordOf<Kind>& record() const {
    const RecordOf<Kind>* own = recordIf<Kind>();
    return own ? *own : std::variant_alternative_t<typeCode(Kind), KindRecord>::fresh();
  }
  template <ObjectType Kind>
  RecordOf<Kind>& record() {
    if (RecordOf<Kind>* own = recordIf<Kind>()) return *own;
    refuseForeignRecord(type_, Kind);
  }
  // The record when the object is of the kind, else nullptr.
  template <ObjectType Kind>
  const RecordOf<Kind>* recordIf() const {
    const auto* box = std::get_if<typeCode(Kind)>(&record_);
    return box ? &**box : nullptr;
  }
  template <ObjectType Kind>
  RecordOf<Kind>* recordIf() {
    auto* box = std::get_if<typeCode(Kind)>(&record_);
    return box ? &**box : nullptr;
  }

  const LineStyle& line() const { return record<ObjectType::Line>(); }
  LineStyle& line() { return record<ObjectType::Line>(); }
  const ShapeStyle& circle() const { return record<ObjectType::Circle>(); }
  ShapeStyle& circle() { return record<ObjectType::Circle>(); }
  const RectangleStyle& rectangle() const { return record<ObjectType::Rectangle>(); }
  RectangleStyle& rectangle() { return record<ObjectType::Rectangle>(); }
  const GradientFill& gradient() const { return record<ObjectType::FilledRectangle>(); }
  GradientFill& gradient() { return record<ObjectType::FilledRectangle>(); }
  const ShapeStyle& diamond() const { return record<ObjectType::Diamond>(); }
  ShapeStyle& diamond() { return record<ObjectType::Diamond>(); }
  const PictureSettings& picture() const { return record<ObjectType::Picture>(); }
  PictureSettings& picture() { return record<ObjectType::Picture>(); }
  const ParagraphSettings& paragraph() const { return record<ObjectType::Paragraph>(); }
  ParagraphSettings& paragraph() { return record<ObjectType::Paragraph>(); }
  const BarcodeSettings& barcode() const { return record<ObjectType::Barcode>(); }
  BarcodeSettings& barcode() { return record<ObjectType::Barcode>(); }
  const Code2DSettings& code2d() const { return record<ObjectType::Code2D>(); }
  Code2DSettings& code2d() { return record<ObjectType::Code2D>(); }
  const DataSourceDef& dataSource() const { return record<ObjectType::DataSource>(); }
  DataSourceDef& dataSource() { return record<ObjectType::DataSource>(); }
  const TextSettings& text() const { return record<ObjectType::Text>(); }
  TextSettings& text() { return record<ObjectType::Text>(); }
  const PolygonShape& polygon() const { return record<ObjectType::Polygon>(); }
  PolygonShape& polygon() { return record<ObjectType::Polygon>(); }
  const CurveShape& curve() const { return record<ObjectType::Curve>(); }
  CurveShape& curve() { return record<ObjectType::Curve>(); }

  // The record held, at the index of its kind's type code; no object and a
  // code no kind has hold the empty alternative at 0.
  const KindRecord& heldRecord() const { return record_; }

  bool operator==(const LabelObject&) const = default;

 private:
  ObjectType type_ = ObjectType::None;
  KindRecord record_;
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
