// What a PDF embeds of a face: a face of a TrueType collection the
// subsetter refuses is embedded as that face alone, a font file of its own
// tables, not as the whole collection with its other faces.

#include <gtest/gtest.h>
#include <hb.h>

#include <filesystem>

#include "platform/gdi/fonts/font_subset.h"
#include "platform/gdi/fonts/hb_handles.h"

namespace qb::platform::gdi {
namespace {

namespace fs = std::filesystem;

struct CollectionRow {
  const char* path;  // a TrueType collection of Debian's font packages
  unsigned index;
};
const CollectionRow kCollections[] = {
    {"/usr/share/fonts/truetype/arphic/ukai.ttc", 0},
    {"/usr/share/fonts/truetype/arphic/ukai.ttc", 3},
};

unsigned glyphCountOf(const std::string& path, unsigned index) {
  const hb::Blob blob(hb_blob_create_from_file_or_fail(path.c_str()));
  if (!blob) return 0;
  const hb::Face face(hb_face_create(blob.get(), index));
  return hb_face_get_glyph_count(face.get());
}

TEST(FontSubsets, AWholeFaceOfACollectionIsThatFaceAlone) {
  for (const CollectionRow& row : kCollections) {
    SCOPED_TRACE(std::string(row.path) + " face " + std::to_string(row.index));
    if (!fs::exists(row.path)) GTEST_SKIP() << row.path << " is not installed";
    const std::string program = wholeFaceProgram({row.path, row.index});
    ASSERT_GE(program.size(), 12u);
    // A font file of one face (TrueType's sfnt version), not a collection.
    EXPECT_EQ(program.substr(0, 4), std::string("\0\1\0\0", 4));
    const hb::Blob blob(
        hb_blob_create(program.data(), unsigned(program.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    EXPECT_EQ(hb_face_count(blob.get()), 1u);
    const hb::Face face(hb_face_create(blob.get(), 0));
    // Every glyph of the face asked for, and less than the collection.
    EXPECT_EQ(hb_face_get_glyph_count(face.get()), glyphCountOf(row.path, row.index));
    EXPECT_LT(program.size(), fs::file_size(row.path));
  }
}

}  // namespace
}  // namespace qb::platform::gdi
