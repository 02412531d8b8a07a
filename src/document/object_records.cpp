/*
 * Ties each object type to the property records it uses and compares that with what an object
 * holds. Sets are bit masks with one bit per record, so membership is a single AND. The table
 * answers what a type should hold, and visitRecords walks the object's boxes to report or drop
 * them.
 */
#include "document/object_records.h"

#include <array>

namespace qb::document {

namespace {

// Pairs a type with its mask; a filled rectangle, for one, uses the Gradient record, bit 3, mask
// 8.
struct KindRecords {
  ObjectType type;
  ObjectRecordSet records;
};

// Each kind draws, edits, reads and writes its own record; a barcode's
// readable line and a 2D code's caption are kept in their own records too.
constexpr std::array kKindRecords{
    KindRecords{ObjectType::Line, recordBit(ObjectRecord::Line)},
    KindRecords{ObjectType::Circle, recordBit(ObjectRecord::Circle)},
    KindRecords{ObjectType::Rectangle, recordBit(ObjectRecord::Rectangle)},
    KindRecords{ObjectType::FilledRectangle, recordBit(ObjectRecord::Gradient)},
    KindRecords{ObjectType::Diamond, recordBit(ObjectRecord::Diamond)},
    KindRecords{ObjectType::Paragraph, recordBit(ObjectRecord::Paragraph)},
    KindRecords{ObjectType::Picture, recordBit(ObjectRecord::Picture)},
    KindRecords{ObjectType::Barcode, recordBit(ObjectRecord::Barcode)},
    KindRecords{ObjectType::DataSource, recordBit(ObjectRecord::DataSource)},
    KindRecords{ObjectType::Text, recordBit(ObjectRecord::Text)},
    KindRecords{ObjectType::Table, ObjectRecordSet{0}},
    KindRecords{ObjectType::Curve, recordBit(ObjectRecord::Curve)},
    KindRecords{ObjectType::Polygon, recordBit(ObjectRecord::Polygon)},
    KindRecords{ObjectType::Code2D, recordBit(ObjectRecord::Code2D)},
};

}  // namespace

ObjectRecordSet ownRecords(ObjectType objectType) {
  for (const KindRecords& kind : kKindRecords) {
    if (kind.type == objectType) return kind.records;
  }
  // A type missing from the table gets the same empty set as a table object, so keepOwnRecords
  // drops every record of either.
  return 0;
}

ObjectRecordSet heldRecords(const LabelObject& object) {
  ObjectRecordSet held = 0;
  visitRecords(object, [&held](ObjectRecord record, const auto& box) {
    // The OR of two 16-bit values is computed as int, hence the cast back to the set type.
    if (box.held()) held = static_cast<ObjectRecordSet>(held | recordBit(record));
  });
  return held;
}

void keepOwnRecords(LabelObject& object) {
  const ObjectRecordSet own = ownRecords(object.objectType);
  visitRecords(object, [own](ObjectRecord record, auto& box) {
    // For a circle the own mask is 2, so the Circle box alone passes the test and the other twelve
    // are dropped.
    if ((own & recordBit(record)) == 0) box.drop();
  });
}

}  // namespace qb::document
