#pragma once
// Which property records an object of each kind holds: the one table the
// label-file reader, the copies and the tests go by. A record a kind does
// not use stays absent and reads as a fresh one.

#include <cstdint>

#include "document/label_object.h"

namespace qb::document {

enum class ObjectRecord : std::uint8_t {
  Line,
  Circle,
  Rectangle,
  Gradient,
  Diamond,
  Picture,
  Paragraph,
  Barcode,
  Code2D,
  DataSource,
  Text,
  Polygon,
  Curve,
};

// A set of records, one bit each.
using ObjectRecordSet = std::uint16_t;
inline constexpr ObjectRecordSet recordBit(ObjectRecord record) {
  return static_cast<ObjectRecordSet>(1u << static_cast<unsigned>(record));
}

// The records of a kind; none for a table or a type code no kind has.
ObjectRecordSet ownRecords(ObjectType objectType);
inline bool ownsRecord(ObjectType objectType, ObjectRecord record) {
  return (ownRecords(objectType) & recordBit(record)) != 0;
}

// Calls visit(ObjectRecord, box) for each record box of the object.
template <class Object, class Visit>
void visitRecords(Object& o, Visit&& visit) {
  visit(ObjectRecord::Line, o.line);
  visit(ObjectRecord::Circle, o.circle);
  visit(ObjectRecord::Rectangle, o.rectangle);
  visit(ObjectRecord::Gradient, o.gradient);
  visit(ObjectRecord::Diamond, o.diamond);
  visit(ObjectRecord::Picture, o.picture);
  visit(ObjectRecord::Paragraph, o.paragraph);
  visit(ObjectRecord::Barcode, o.barcode);
  visit(ObjectRecord::Code2D, o.code2d);
  visit(ObjectRecord::DataSource, o.dataSource);
  visit(ObjectRecord::Text, o.text);
  visit(ObjectRecord::Polygon, o.polygon);
  visit(ObjectRecord::Curve, o.curve);
}

// The records the object holds, whatever its kind.
ObjectRecordSet heldRecords(const LabelObject& object);

// Drops every record the object's kind does not use.
void keepOwnRecords(LabelObject& object);

}  // namespace qb::document
