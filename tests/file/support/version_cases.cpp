/*
 * Takes label files of old versions through reading, checking, saving and rereading. The small
 * writers append fields to a buffer while a row is put together; they track no position, so
 * callers must append in file order. openOptions gives the reader constant measures, and the
 * reread document is compared with the first reading once the parts a save does not carry over are
 * reset.
 */
#include "support/version_cases.h"

#include <gtest/gtest.h>

#include "file/label_file_writer.h"
#include "platform/text.h"
#include "support/label_fixtures.h"

namespace qb::file::testing {

using namespace qb::document;
using platform::gbk;

FontFaceDetails installedArial() {
  FontFaceDetails details;
  details.charSet = 0;
  details.pitchAndFamily = 34;
  // 5 is the length of "Arial"; the zeros fill the name to exactly kFaceNameBufferSize characters,
  // so another name needs another count.
  details.faceName = std::string("Arial") + std::string(kFaceNameBufferSize - 5, '\0');
  return details;
}

OpenOptions openOptions() {
  OpenOptions options;
  options.textHeight = [](const std::string&, const FontSpec&) { return kTextHeight; };
  options.panelModuleWidth = [] { return kPanelModuleWidth; };
  options.printerNominalDpi = [] { return 600; };
  options.findInstalledFont = [](const std::string&) { return std::optional(installedArial()); };
  return options;
}

void angleFont(Bytes& b, float v, std::int32_t size, const char* face) {
  b.i32(0).b32(0).b32(0).b32(0);
  // The f suffix matters: 8.3 itself must not get the flag, and a float 8.3 compares greater than
  // the double 8.3.
  if (v > 8.3f) b.b32(0);
  b.i32(size).text(face);
}

void faceFont(Bytes& b, std::int32_t size) { b.text("Arial").i32(size).b32(0).b32(0).b32(0).b32(0).i32(0); }

void processingFive(Bytes& b, std::int32_t mode) { b.i32(mode).i32(0).b32(0).b32(0).i32(0); }

void noFaceBuffer(Bytes& b) { b.byte(0).byte(0).byte(0).byte(0).byte(0).i32(0); }

namespace {

LabelDocument withoutEarlyOnlyMembers(LabelDocument d) {
  for (LayerEntry& entry : d.objectList) {
    if (entry.object.objectType() != ObjectType::Barcode) continue;
    BarcodeSettings& barcode = entry.object.barcode();
    barcode.legacyEanUpc = {};
    barcode.legacyCodabar = {};
    barcode.legacyCode39 = {};
  }
  LabelSettings& s = d.labelSettings;
  s.legacyFrame = s.legacyCutLine1 = s.legacyRegistrationMarks = s.legacyCutLine2 = 0;
  // Files without a quantity block name no source; the current layout
  // always stores the name, which comes back under the bare prefix.
  if (s.quantity.sourceName.empty()) s.quantity.sourceName = gbk("＠数据源");
  return d;
}

}  // namespace

void expectEachVersion(const std::vector<VersionCase>& rows) {
  for (const VersionCase& row : rows) {
    SCOPED_TRACE(row.name);
    LabelDocument read;
    // A failed ASSERT returns from this function, so an unreadable row also ends the rows after
    // it.
    ASSERT_TRUE(readLabelImage(oldLabelImage(row.label), read, openOptions()).opened);
    EXPECT_EQ(read.designHeader.formatVersion, row.label.version);
    EXPECT_EQ(read.objectList.size(), static_cast<std::size_t>(row.label.objectCount));
    row.check(read);

    const std::optional<std::string> saved = writeLabelImage(read, fixedClock());
    ASSERT_TRUE(saved);
    LabelDocument reread;
    ASSERT_TRUE(readLabelImage(*saved, reread, openOptions()).opened);
    EXPECT_EQ(reread.designHeader.formatVersion, kFormatVersion);
    // Saving changed the version checked above, so the header is copied over and takes no part in
    // the comparison.
    reread.designHeader = read.designHeader;
    const LabelDocument expected = withoutEarlyOnlyMembers(read);
    EXPECT_EQ(reread, expected);
  }
}

}  // namespace qb::file::testing
