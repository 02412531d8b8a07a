// Opening label files: the refusals, which leave the caller's document as it
// was, the password, and the values the reader settles while reading.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "document/object_names.h"
#include "file/codec_buffer.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/label_fixtures.h"

namespace qb::file {
namespace {

using namespace qb::document;
using platform::gbk;
using testing::ScriptedPrompts;

const std::string kOpenFailed = gbk("文件打开失败！");

std::string imageOf(const LabelDocument& document) {
  return writeLabelImage(document, testing::fixedClock());
}

// A document that no refusal may touch.
const LabelDocument& sentinel() {
  static const LabelDocument d = [] {
    LabelDocument made = testing::documentWith({testing::objectOf(ObjectType::Line, 1)});
    made.documentOpen = 1;
    made.documentModified = 1;
    return made;
  }();
  return d;
}

std::string withVersion(std::string image, float version) {
  WriteBuffer word;
  word.putFloat(version);
  return image.replace(7, 4, word.bytes());
}

struct Refusal {
  const char* name;
  std::string image;
  std::string message;
};

TEST(LabelFileOpen, RefusalsShowTheirMessageAndLeaveTheDocument) {
  const std::string good = imageOf(testing::documentWith({testing::objectOf(ObjectType::Text, 1)}));
  std::string lowerTag = good;
  lowerTag[0] = 'q';
  std::string padded = good;
  padded.insert(padded.size() - 4, 1, '\0');
  std::string hugeCount = imageOf(LabelDocument{});
  // The object count of an empty document sits right after the label page.
  const std::size_t countAt = hugeCount.size() - 4 - 4 - 145 - 4;
  hugeCount.replace(countAt, 4, std::string("\xFF\xFF\xFF\x7F", 4));
  const std::string tooNew = gbk("您打开的标签文件是Quilbar ");
  const std::string upgrade = gbk(" 高版本保存的，请升级程序到最新版本！");
  const Refusal rows[] = {
      {"empty", "", kOpenFailed},
      {"shorter than the tag", "Quilba", kOpenFailed},
      {"tag in lower case", lowerTag, kOpenFailed},
      {"one byte cut off", good.substr(0, good.size() - 1), kOpenFailed},
      {"one byte cut off before the trailer", good.substr(0, good.size() - 5) + good.substr(good.size() - 4),
       kOpenFailed},
      {"a byte between body and trailer", padded, kOpenFailed},
      {"an object count larger than the file", hugeCount, kOpenFailed},
      {"version 9.5", withVersion(good, 9.5f), tooNew + "9.5" + upgrade},
      {"version 10", withVersion(good, 10.0f), tooNew + "10.0" + upgrade},
  };
  for (const Refusal& row : rows) {
    LabelDocument document = sentinel();
    ScriptedPrompts prompts;
    OpenOptions options;
    options.prompts = &prompts;
    EXPECT_FALSE(readLabelImage(row.image, document, options).opened) << row.name;
    EXPECT_EQ(prompts.errors, std::vector<std::string>{row.message}) << row.name;
    EXPECT_EQ(document, sentinel()) << row.name;
  }
}

struct PasswordCase {
  const char* name;
  std::deque<std::optional<std::string>> answers;
  bool opens;
  std::size_t boxes;
};

TEST(LabelFileOpen, AProtectedLabelOpensOnlyWithItsPassword) {
  LabelDocument protectedDoc = testing::documentWith({});
  protectedDoc.designHeader.password = gbk("密码");
  const std::string image = imageOf(protectedDoc);
  const PasswordCase rows[] = {
      {"right at once", {gbk("密码")}, true, 1},
      {"right at the third try", {"a", "b", gbk("密码")}, true, 3},
      {"cancelled first", {std::nullopt}, false, 1},
      {"cancelled second", {"a", std::nullopt}, false, 2},
      {"three wrong", {"a", "b", "c", gbk("密码")}, false, 3},
      {"case matters", {gbk("密码") + "X", std::nullopt}, false, 2},
  };
  for (const PasswordCase& row : rows) {
    LabelDocument document = sentinel();
    ScriptedPrompts prompts(row.answers);
    OpenOptions options;
    options.prompts = &prompts;
    const OpenResult result = readLabelImage(image, document, options);
    EXPECT_EQ(result.opened, row.opens) << row.name;
    EXPECT_EQ(prompts.titles.size(), row.boxes) << row.name;
    if (row.opens) {
      EXPECT_EQ(document.designHeader.password, gbk("密码")) << row.name;
      EXPECT_TRUE(prompts.errors.empty()) << row.name;
    } else {
      EXPECT_EQ(prompts.errors, std::vector<std::string>{kOpenFailed}) << row.name;
      EXPECT_EQ(document, sentinel()) << row.name;
    }
  }
  ScriptedPrompts prompts({"a", "b", "c"});
  OpenOptions options;
  options.prompts = &prompts;
  LabelDocument document;
  readLabelImage(image, document, options);
  EXPECT_EQ(prompts.titles,
            (std::vector<std::string>{"Quilbar: " + gbk("(请输入密码)"), gbk("您还有2次输入机会！"),
                                      gbk("您还有1次输入机会！")}));
}

TEST(LabelFileOpen, ATamperedPasswordNeverOpens) {
  LabelDocument protectedDoc = testing::documentWith({});
  protectedDoc.designHeader.password = "secret";
  std::string image = imageOf(protectedDoc);
  // The stored password is the text after the nine texts, the tip flag and
  // the build stamp; overwrite one of its characters.
  ReadBuffer in(image, 12);
  for (int i = 0; i < 9; ++i) in.readText();
  in.readInt();
  in.readInt();
  const auto storedAt = static_cast<std::size_t>(in.position() - 1 + 4);
  image[storedAt] = image[storedAt] == '*' ? '#' : '*';
  for (const std::optional<std::string>& answer :
       {std::optional<std::string>(""), std::optional<std::string>("secret")}) {
    LabelDocument document = sentinel();
    ScriptedPrompts prompts({answer, answer, answer});
    OpenOptions options;
    options.prompts = &prompts;
    EXPECT_FALSE(readLabelImage(image, document, options).opened);
    EXPECT_EQ(document, sentinel());
  }
}

TEST(LabelFileOpen, PreviewsReportAProtectedLabelWithoutReadingIt) {
  LabelDocument protectedDoc = testing::documentWith({});
  protectedDoc.designHeader.password = "x";
  LabelDocument document = sentinel();
  OpenOptions options;
  options.noPrompt = true;
  const OpenResult result = readLabelImage(imageOf(protectedDoc), document, options);
  EXPECT_TRUE(result.opened);
  EXPECT_TRUE(result.protectedLabel);
  EXPECT_EQ(document, sentinel());
}

LabelDocument readBack(const LabelDocument& written, const OpenOptions& options = {}) {
  LabelDocument read;
  EXPECT_TRUE(readLabelImage(imageOf(written), read, options).opened);
  return read;
}

TEST(LabelFileOpen, ReadingSettlesNamesAliasesAndIndices) {
  LayerEntry line = testing::objectOf(ObjectType::Line, 1);
  line.name = "Foo05x";
  LayerEntry text = testing::objectOf(ObjectType::Text, 2);
  text.object.alias = text.name;
  text.object.text().contentMode = static_cast<std::int32_t>(TextContentMode::SourceField);
  text.object.text().source.sourceName = "DB7";
  LayerEntry unknown = testing::objectOf(ObjectType::Table, 3);
  unknown.object.setKind(qb::document::objectTypeOf(15));
  LabelDocument written = testing::documentWith({line, text, unknown});
  written.currentObject = 4;
  written.selection = {0, 2, 5, 3};
  written.zoomFactor = 5e-8f;
  const LabelDocument read = readBack(written);
  EXPECT_EQ(read.objectList[0].name, gbk("＼直线") + "5x");
  EXPECT_EQ(read.objectList[1].object.alias, "");
  EXPECT_EQ(read.objectList[1].object.text().source.sourceName, gbk("＠数据源") + "7");
  EXPECT_EQ(read.objectList[2].name, "");
  EXPECT_EQ(read.currentObject, 0);
  EXPECT_EQ(read.selection, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(read.zoomFactor, 1.0f);

  OpenOptions preview;
  preview.noPrompt = true;
  preview.translate = [](const std::string& t) { return "<" + t + ">"; };
  const LabelDocument previewed = readBack(written, preview);
  EXPECT_EQ(previewed.objectList[1].object.alias, text.name);
  EXPECT_EQ(previewed.objectList[0].name, "<" + gbk("＼直线") + ">5x");
}

TEST(LabelFileOpen, ReadingKeepsOnlyWhatTheSwitchesStore) {
  LayerEntry text = testing::objectOf(ObjectType::Text, 1);
  text.object.text().multiColour = {.enabled = 0, .colours = {1, 2}, .order = 2, .range = "1-2"};
  text.object.text().affixOn = 0;
  text.object.text().prefix = "kept in memory only";
  text.object.text().combinedElements = {testing::combinedElement(1, false)};
  LayerEntry code = testing::objectOf(ObjectType::Code2D, 2);
  code.object.code2d().symbology = barcode::Symbology::QrCode;
  code.object.code2d().qr.startMode = 0;
  code.object.code2d().multiColour.colours = {5};
  LayerEntry barcode = testing::objectOf(ObjectType::Barcode, 3);
  barcode.object.barcode().symbology = barcode::Symbology::Ean13;
  barcode.object.barcode().options.ratio = 0.0f;
  barcode.object.barcode().options.eanUpc = {
      .magnification = 0, .quietZoneMarks = 1, .hideGuardExtension = 1};
  LayerEntry picture = testing::objectOf(ObjectType::Picture, 4);
  picture.object.picture().sourceKind = 1;
  picture.object.picture().pictureData = "loaded from the path";
  LabelDocument written = testing::documentWith({text, code, barcode, picture});
  written.labelSettings.startPosition = 0;
  written.labelSettings.quantity.copiesPerLabel = 0;

  const LabelDocument read = readBack(written);
  const TextSettings& t = read.objectList[0].object.text();
  EXPECT_TRUE(t.multiColour.colours.empty());
  EXPECT_EQ(t.multiColour.order, 0);
  EXPECT_EQ(t.multiColour.range, "-65535");
  EXPECT_EQ(t.prefix, "");
  EXPECT_TRUE(t.combinedElements.empty());
  EXPECT_EQ(read.objectList[0].object.barcode(), BarcodeSettings{});
  const Code2DSettings& c = read.objectList[1].object.code2d();
  EXPECT_EQ(c.qr.startMode, 9);
  EXPECT_TRUE(c.multiColour.colours.empty());
  EXPECT_EQ(c.multiColour.range, "1");
  const BarcodeSettings& b = read.objectList[2].object.barcode();
  EXPECT_EQ(b.options.ratio, 2.0f);
  EXPECT_EQ(b.options.eanUpc.quietZoneMarks, 0);
  EXPECT_EQ(read.objectList[3].object.picture().pictureData, "");
  EXPECT_EQ(read.labelSettings.startPosition, 1);
  EXPECT_EQ(read.labelSettings.quantity.copiesPerLabel, 1);
}

TEST(LabelFileOpen, FaceBuffersAreStoredWholeOrNotAtAll) {
  LayerEntry shortFace = testing::objectOf(ObjectType::Text, 1);
  shortFace.object.text().faceDetails.faceName = "Arial";
  LayerEntry noFace = testing::objectOf(ObjectType::Text, 2);
  noFace.object.text().faceDetails = {1, 2, 3, 4, 5, ""};
  OpenOptions options;
  options.findInstalledFont = [](const std::string& face) -> std::optional<FontFaceDetails> {
    return FontFaceDetails{134, 0, 0, 0, 2, face + std::string(kFaceNameBufferSize - face.size(), '\0')};
  };
  const LabelDocument read = readBack(testing::documentWith({shortFace, noFace}), options);
  EXPECT_EQ(read.objectList[0].object.text().faceDetails.faceName, "Arial" + std::string(28, '\0'));
  const FontFaceDetails& installed = read.objectList[1].object.text().faceDetails;
  EXPECT_EQ(installed.charSet, 134);
  EXPECT_EQ(installed.faceName.substr(0, 4), noFace.object.text().font.face);
}

TEST(LabelFileOpen, QuantityFromAFieldNeedsAUsableSource) {
  LayerEntry source = testing::objectOf(ObjectType::DataSource, 1);
  source.object.dataSource().kind = 1;
  struct Row {
    const char* name;
    std::string sourceName;
    std::optional<QuantityCheck> check;
    std::uint8_t fromField;
    std::int32_t copies;
  };
  const std::string sourceName = source.name;
  const Row rows[] = {
      {"usable", sourceName, QuantityCheck::Usable, 1, 2},
      {"no usable sum", sourceName, QuantityCheck::NotUsable, 0, 2},
      {"unreachable", sourceName, QuantityCheck::Unreachable, 1, 2},
      {"no check at hand", sourceName, std::nullopt, 1, 2},
      {"no such source", gbk("＠数据源") + "9", QuantityCheck::Usable, 0, 1},
  };
  for (const Row& row : rows) {
    LabelDocument written = testing::documentWith({source});
    written.labelSettings.quantity.quantityFromField = 1;
    written.labelSettings.quantity.copiesPerLabel = 2;
    written.labelSettings.quantity.sourceName = row.sourceName;
    OpenOptions options;
    if (row.check) {
      options.checkQuantity = [&](const LabelDocument&, const LayerEntry& entry, const QuantitySettings&) {
        EXPECT_EQ(entry.name, sourceName);
        return *row.check;
      };
    }
    const LabelDocument read = readBack(written, options);
    EXPECT_EQ(read.labelSettings.quantity.quantityFromField, row.fromField) << row.name;
    EXPECT_EQ(read.labelSettings.quantity.copiesPerLabel, row.copies) << row.name;
  }
}

// A barcode without a symbology, or with a code of the early numbering, is
// written as it stands and read back unchanged: a file of this version
// reads its codes in today's numbering, so a save never fails on them.
TEST(LabelFileOpen, BarcodesOfAnyCodeAreWrittenAndReadBackAsStored) {
  for (const std::int32_t code : {0, 5, 10, 24}) {
    LayerEntry barcode = testing::objectOf(ObjectType::Barcode, 1);
    barcode.object.barcode().symbology = barcode::symbologyOfCode(code);
    barcode.object.barcode().data = "12345";
    const LabelDocument read = readBack(testing::documentWith({barcode}));
    ASSERT_EQ(read.objectList.size(), 1u) << code;
    EXPECT_EQ(read.objectList[0].object.barcode().symbology, barcode::symbologyOfCode(code));
    EXPECT_EQ(read.objectList[0].object.barcode().data, "12345") << code;
  }
}

// A label saved in one folder and copied with its data file to another
// (a shared folder, another machine) names its file by where it was saved;
// opened where it now lies, the data file it names relative to itself is
// the one beside it, however the label is named.
TEST(LabelFileOpen, AnOpenedLabelsRelativeFilesLieBesideTheFileRead) {
  namespace fs = std::filesystem;
  // Each process a folder of its own: the comma-locale run may run beside.
  const fs::path folder = fs::path(::testing::TempDir()) / ("moved-label-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "sub");
  LayerEntry source = testing::objectOf(ObjectType::DataSource, 1);
  source.object.dataSource().kind = std::int32_t(DataSourceKind::TextFile);
  source.object.dataSource().textFile.path = "goods.csv";
  LabelDocument saved = testing::documentWith({source});
  saved.currentFilePath = "/where/it/was/saved/job.qbx";
  std::ofstream(folder / "sub" / "job.qbx", std::ios::binary) << imageOf(saved);
  fs::current_path(folder);
  const struct {
    const char* name;
    std::string path;
    std::string opened;  // the file path the document holds afterwards
  } rows[] = {
      {"absolute", (folder / "sub" / "job.qbx").string(), (folder / "sub" / "job.qbx").string()},
      {"without its extension", (folder / "sub" / "job").string(), (folder / "sub" / "job.qbx").string()},
      {"relative to the working folder", "sub/job.qbx", "sub/job.qbx"},
  };
  for (const auto& row : rows) {
    LabelDocument document;
    std::string path = row.path;
    ASSERT_TRUE(openLabelFile(path, document, {}).opened) << row.name;
    EXPECT_EQ(document.currentFilePath, row.opened) << row.name;
    const std::string csv = platform::resolveStoredPath(
        document.objectList.at(0).object.dataSource().textFile.path, document.currentFilePath);
    EXPECT_EQ(fs::weakly_canonical(csv), folder / "sub" / "goods.csv") << row.name;
  }
  fs::current_path(::testing::TempDir());
  fs::remove_all(folder);
}

}  // namespace
}  // namespace qb::file
