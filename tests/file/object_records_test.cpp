// Each object holds only its own kind's property record, through a label
// file's save and open, a copy and an undo snapshot; a record of another
// kind that an object happens to hold is neither written nor read back.
#include "document/object_records.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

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
        if (object.object.objectType != type) continue;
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

// Every record box of the object made to hold a record unlike a fresh one.
void fillEveryRecord(LabelObject& object) {
  for (const LayerEntry& kind : oneOfEachKind()) {
    visitRecords(object, [&](ObjectRecord record, auto& box) {
      visitRecords(kind.object, [&](ObjectRecord theirs, const auto& source) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*box)>,
                                     std::remove_cvref_t<decltype(*source)>>) {
          if (theirs == record && source.held() && !box.held()) box = *source;
        }
      });
    });
  }
}

ObjectRecordSet everyRecord() {
  ObjectRecordSet every = 0;
  const LabelObject fresh;
  visitRecords(fresh, [&](ObjectRecord record, const auto&) {
    every = static_cast<ObjectRecordSet>(every | recordBit(record));
  });
  return every;
}

class OwnRecords : public ::testing::TestWithParam<LayerEntry> {};

TEST_P(OwnRecords, SaveOpenSaveKeepsTheKindsRecordAndTheBytes) {
  const LabelDocument original = documentWith({GetParam()});
  const std::string first = image(original);
  const LabelDocument read = opened(first);
  ASSERT_EQ(read.objectList.size(), 1u);
  const LabelObject& object = read.objectList[0].object;
  EXPECT_EQ(heldRecords(object), ownRecords(object.objectType));
  EXPECT_EQ(read.objectList[0], original.objectList[0]);
  EXPECT_EQ(image(read), first);
}

TEST_P(OwnRecords, CopiesAreDeepAndHoldWhatTheOriginalHolds) {
  const LabelDocument read = opened(image(documentWith({GetParam()})));
  const LayerEntry& original = read.objectList[0];
  LayerEntry copy = original;
  EXPECT_EQ(copy, original);
  EXPECT_EQ(heldRecords(copy.object), heldRecords(original.object));
  LayerEntry assigned = testing::objectOf(ObjectType::Text, 9);
  assigned.object.text->text = "replaced";
  assigned = original;
  EXPECT_EQ(assigned, original);
  EXPECT_EQ(heldRecords(assigned.object), heldRecords(original.object))
      << "assignment drops the old kind's record";
  // A change to the copy's own record leaves the original as it was.
  const LayerEntry before = original;
  visitRecords(copy.object, [&](ObjectRecord record, auto& box) {
    if (ownsRecord(copy.object.objectType, record)) box = std::remove_cvref_t<decltype(*box)>{};
  });
  EXPECT_EQ(original, before);
  if (ownRecords(original.object.objectType) != 0) {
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
  EXPECT_EQ(heldRecords(restored[0].object), ownRecords(restored[0].object.objectType));
}

// An object that holds the records of every kind writes what one holding
// its own alone writes, and reads back holding its own alone.
TEST_P(OwnRecords, RecordsOfOtherKindsAreNotWrittenNorKept) {
  const LabelDocument plain = documentWith({GetParam()});
  LabelDocument crowded = plain;
  LabelObject& object = crowded.objectList[0].object;
  fillEveryRecord(object);
  ASSERT_EQ(heldRecords(object), everyRecord()) << "every kind's record filled";
  const std::string crowdedImage = image(crowded);
  EXPECT_EQ(crowdedImage, image(plain));
  const LabelDocument read = opened(crowdedImage);
  EXPECT_EQ(heldRecords(read.objectList[0].object), ownRecords(object.objectType));
  PicturePool pool;
  std::vector<LayerEntry> restored;
  LabelDocument target;
  ASSERT_TRUE(readSnapshot(writeSnapshot(crowded, pool), target, restored, pool));
  ASSERT_EQ(restored.size(), 1u);
  EXPECT_EQ(heldRecords(restored[0].object), ownRecords(object.objectType));
}

// An object whose own record was never set writes the fresh record, as the
// designer's files of such an object hold it.
TEST_P(OwnRecords, AnAbsentOwnRecordIsWrittenAsAFreshOne) {
  LabelDocument bare = documentWith({GetParam()});
  LabelDocument fresh = bare;
  LabelObject& bareObject = bare.objectList[0].object;
  LabelObject& freshObject = fresh.objectList[0].object;
  visitRecords(bareObject, [](ObjectRecord, auto& box) { box.drop(); });
  visitRecords(freshObject, [&](ObjectRecord record, auto& box) {
    box.drop();
    if (ownsRecord(freshObject.objectType, record)) box = std::remove_cvref_t<decltype(*box)>{};
  });
  EXPECT_EQ(bareObject, freshObject);
  EXPECT_EQ(image(bare), image(fresh));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, OwnRecords, ::testing::ValuesIn(oneOfEachKind()), [](const auto& info) {
  return "type_" + std::to_string(typeCode(info.param.object.objectType));
});

TEST(OwnRecordTable, EveryKindHoldsOneRecordAndATableNone) {
  for (std::int32_t type = typeCode(ObjectType::Line); type <= kObjectTypeCount; ++type) {
    const ObjectRecordSet own = ownRecords(objectTypeOf(type));
    if (objectTypeOf(type) == ObjectType::Table) {
      EXPECT_EQ(own, 0);
    } else {
      EXPECT_EQ(own & (own - 1), 0) << "type " << type << " holds one record";
      EXPECT_NE(own, 0) << "type " << type;
    }
  }
  EXPECT_EQ(ownRecords(ObjectType::None), 0);
  EXPECT_EQ(ownRecords(objectTypeOf(kObjectTypeCount + 1)), 0);
}

}  // namespace
}  // namespace qb::file
