// Each object holds only its own kind's property record, through a label
// file's save and open, a copy and an undo snapshot; a record of another
// kind cannot be given to it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "document/label_object.h"
#include "document/picture_pool.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "file/snapshot_codec.h"
#include "support/label_fixtures.h"

namespace qb::file {
namespace {

using namespace qb::document;
using testing::documentWith;
using testing::fixedClock;

// The first object of each kind the catalogue holds, and a table (a kind
// with no record).
std::vector<LayerEntry> oneOfEachKind() {
  std::vector<LayerEntry> kinds;
  for (std::int32_t code = typeCode(ObjectType::Line); code <= kObjectTypeCount; ++code) {
    const ObjectType type = objectTypeOf(code);
    if (type == ObjectType::Table) {
      kinds.push_back(testing::objectOf(ObjectType::Table, 1));
      continue;
    }
    bool found = false;
    for (const testing::CatalogueDocument& entry : testing::fixtureCatalogue()) {
      for (const LayerEntry& object : entry.document.objectList) {
        if (object.object.objectType() != type) continue;
        kinds.push_back(object);
        found = true;
        break;
      }
      if (found) break;
    }
    EXPECT_TRUE(found) << "the catalogue has no object of type " << code;
  }
  return kinds;
}

std::string image(const LabelDocument& document) { return writeLabelImage(document, fixedClock()); }

LabelDocument opened(const std::string& bytes) {
  LabelDocument read;
  testing::ScriptedPrompts prompts;
  OpenOptions options;
  options.prompts = &prompts;
  EXPECT_TRUE(readLabelImage(bytes, read, options).opened);
  return read;
}

// The record an object holds is its own kind's, at the index of its type code.
void expectOwnRecordOnly(const LabelObject& object) {
  const ObjectType type = object.objectType();
  const std::size_t own = isKnownObjectType(type) ? static_cast<std::size_t>(typeCode(type)) : 0;
  EXPECT_EQ(object.heldRecord().index(), own) << "type " << typeCode(type);
}

// Reaches the object's own record as a change does, leaving it fresh.
void reachOwnRecord(LabelObject& o) {
  switch (o.objectType()) {
    case ObjectType::Line:
      o.line() = {};
      return;
    case ObjectType::Circle:
      o.circle() = {};
      return;
    case ObjectType::Rectangle:
      o.rectangle() = {};
      return;
    case ObjectType::FilledRectangle:
      o.gradient() = {};
      return;
    case ObjectType::Diamond:
      o.diamond() = {};
      return;
    case ObjectType::Paragraph:
      o.paragraph() = {};
      return;
    case ObjectType::Picture:
      o.picture() = {};
      return;
    case ObjectType::Barcode:
      o.barcode() = {};
      return;
    case ObjectType::DataSource:
      o.dataSource() = {};
      return;
    case ObjectType::Text:
      o.text() = {};
      return;
    case ObjectType::Curve:
      o.curve() = {};
      return;
    case ObjectType::Polygon:
      o.polygon() = {};
      return;
    case ObjectType::Code2D:
      o.code2d() = {};
      return;
    default:
      return;
  }
}

class OwnRecords : public ::testing::TestWithParam<LayerEntry> {};

TEST_P(OwnRecords, SaveOpenSaveKeepsTheKindsRecordAndTheBytes) {
  const LabelDocument original = documentWith({GetParam()});
  const std::string first = image(original);
  const LabelDocument read = opened(first);
  ASSERT_EQ(read.objectList.size(), 1u);
  expectOwnRecordOnly(read.objectList[0].object);
  EXPECT_EQ(read.objectList[0], original.objectList[0]);
  EXPECT_EQ(image(read), first);
}

TEST_P(OwnRecords, CopiesAreDeepAndHoldWhatTheOriginalHolds) {
  const LabelDocument read = opened(image(documentWith({GetParam()})));
  const LayerEntry& original = read.objectList[0];
  LayerEntry copy = original;
  EXPECT_EQ(copy, original);
  expectOwnRecordOnly(copy.object);
  LayerEntry assigned = testing::objectOf(ObjectType::Text, 9);
  assigned.object.text().text = "replaced";
  assigned = original;
  EXPECT_EQ(assigned, original);
  expectOwnRecordOnly(assigned.object);
  // A fresh record in the copy leaves the original as it was.
  const LayerEntry before = original;
  copy.object.setKind(copy.object.objectType());
  EXPECT_EQ(original, before);
  if (original.object.objectType() != ObjectType::Table) {
    EXPECT_NE(copy, original) << "the fixture differs from a fresh record";
  }
}

TEST_P(OwnRecords, UndoSnapshotsRestoreTheKindsRecord) {
  LabelDocument read = opened(image(documentWith({GetParam()})));
  PicturePool pool;
  const std::string snapshot = writeSnapshot(read, pool);
  LabelDocument target;
  std::vector<LayerEntry> restored;
  ASSERT_TRUE(readSnapshot(snapshot, target, restored, pool));
  ASSERT_EQ(restored.size(), 1u);
  EXPECT_EQ(restored[0], read.objectList[0]);
  expectOwnRecordOnly(restored[0].object);
}

// Whatever is asked of an object of one kind, a record of another kind is
// refused: the object and what it writes stay as they were.
TEST_P(OwnRecords, RecordsOfOtherKindsAreRefused) {
  LabelDocument label = documentWith({GetParam()});
  const std::string before = image(label);
  LabelObject& object = label.objectList[0].object;
  const ObjectType type = object.objectType();
  const auto refused = [&](ObjectType kind, auto change) {
    if (kind == type) return;
    SCOPED_TRACE("record of type " + std::to_string(typeCode(kind)));
    EXPECT_THROW(change(), std::logic_error);
  };
  refused(ObjectType::Line, [&] { object.line().width = 1; });
  refused(ObjectType::Circle, [&] { object.circle().fillColour = 1; });
  refused(ObjectType::Rectangle, [&] { object.rectangle().rounded = 1; });
  refused(ObjectType::FilledRectangle, [&] { object.gradient().direction = 2; });
  refused(ObjectType::Diamond, [&] { object.diamond().fillColour = 1; });
  refused(ObjectType::Paragraph, [&] { object.paragraph().lines.clear(); });
  refused(ObjectType::Picture, [&] { object.picture().path = "x"; });
  refused(ObjectType::Barcode, [&] { object.barcode().data = "x"; });
  refused(ObjectType::DataSource, [&] { object.dataSource().fieldNames.clear(); });
  refused(ObjectType::Text, [&] { object.text().text = "x"; });
  refused(ObjectType::Curve, [&] { object.curve().roughness = 9; });
  refused(ObjectType::Polygon, [&] { object.polygon().vertices.clear(); });
  refused(ObjectType::Code2D, [&] { object.code2d().data = "x"; });
  expectOwnRecordOnly(object);
  EXPECT_EQ(image(label), before);
}

// An object whose own record was never changed writes the fresh record, as
// the designer's files of such an object hold it.
TEST_P(OwnRecords, AnUntouchedOwnRecordIsWrittenAsAFreshOne) {
  LabelDocument bare = documentWith({GetParam()});
  LabelDocument fresh = bare;
  LabelObject& bareObject = bare.objectList[0].object;
  LabelObject& freshObject = fresh.objectList[0].object;
  bareObject.setKind(bareObject.objectType());
  freshObject.setKind(freshObject.objectType());
  reachOwnRecord(freshObject);
  EXPECT_EQ(bareObject, freshObject);
  EXPECT_EQ(image(bare), image(fresh));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, OwnRecords, ::testing::ValuesIn(oneOfEachKind()), [](const auto& info) {
  return "type_" + std::to_string(typeCode(info.param.object.objectType()));
});

}  // namespace
}  // namespace qb::file
