// The printer's paragraph step: grouping of the first line, right-to-left
// lines and lines broken to the box's width, proven against the same
// paragraph drawn from the expected lines.

#include <gtest/gtest.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

#include "platform/gdi/objects/brush.h"
#include "platform/gdi/raster/raster_dc.h"
#include "platform/text.h"
#include "render/barcode/device_linear_target.h"
#include "render/barcode/printer_barcode.h"
#include "render/line_wrap.h"
#include "render/renderer_paragraph.h"
#include "render/text_metrics.h"

namespace qb::render {
namespace {

namespace gdi = platform::gdi;

document::LabelDocument paragraphLabel(std::vector<std::string> lines, const char* face = "宋体") {
  document::LabelDocument doc;
  document::LayerEntry entry;
  entry.object.setKind(document::ObjectType::Paragraph);
  auto& p = entry.object.paragraph();
  p.lines = std::move(lines);
  p.font.face = platform::gbk(face);
  p.font.size = 3;  // printer units are 0.01 mm here
  p.textColour = 0;
  p.backgroundColour = static_cast<std::int32_t>(0xFF000000u);
  doc.objectList.push_back(entry);
  return doc;
}

std::vector<std::uint8_t> drawn(const document::LabelDocument& doc, int right = 1190) {
  gdi::RasterDc dc(*gdi::Dib::create(1200, 400));
  dc.fillRect({0, 0, 1200, 400}, gdi::Brush::solid(0xFFFFFF));
  drawParagraphStep(dc, doc, 1, {10, 10, right, 390}, doc.objectList[0].object.paragraph().lines);
  return dc.dib().bytes();
}

TEST(ParagraphStep, GroupsTheFirstLineOnly) {
  document::LabelDocument grouped = paragraphLabel({"123456", "7890"});
  auto& p = grouped.objectList[0].object.paragraph();
  p.groupingOn = 1;
  p.groupRule = "3,3";
  p.groupSeparator = "-";
  EXPECT_EQ(drawn(grouped), drawn(paragraphLabel({"123-456", "7890"})));
  EXPECT_NE(drawn(grouped), drawn(paragraphLabel({"123456", "7890"})));
}

TEST(ParagraphStep, RightToLeftReversesEveryLineInPlace) {
  document::LabelDocument reversed = paragraphLabel({"AB12", "CD"});
  reversed.objectList[0].object.paragraph().rightToLeft = 1;
  EXPECT_EQ(drawn(reversed), drawn(paragraphLabel({"21BA", "DC"})));
}

// The width of a line as the paragraph step sets it in `face`.
int setWidth(const document::LabelDocument& doc, const std::string& gbkLine) {
  gdi::RasterDc dc(*gdi::Dib::create(8, 8));
  DeviceLinearTarget target(dc, printerUnitsPerPoint(dc.outputResolution()));
  target.setFont(doc.objectList[0].object.paragraph().font);
  return target.textWidth(gbkLine);
}

// A paragraph that takes its text from a source is broken where the line, as
// the font sets it, fills the box: the joined letters of an Uyghur word and
// the conjuncts of a Devanagari one are narrower than their letters alone,
// so each line holds the words that fit as they are drawn. Hanzi and Latin
// letters are as wide in a line as alone, and break where they always did.
TEST(ParagraphStep, SourceTextBreaksWhereTheSetLineFillsTheBox) {
  struct Row {
    const char* name;
    const char* face;
    int right;  // the box's right edge; it starts at 10
    const char* text;
    std::vector<const char*> lines;
  };
  const Row rows[] = {
      {"Uyghur",
       "宋体",
       700,
       "بىز ئالما ۋە ئۈزۈم سېتىۋالدۇق، ئۇلار ناھايىتى تاتلىق ئىكەن",
       {"بىز ئالما ۋە ", "ئۈزۈم ", "سېتىۋالدۇق، ", "ئۇلار ناھايىتى ", "تاتلىق ئىكەن"}},
      {"Devanagari",
       "Arial",
       700,
       "क्षत्रिय हिन्दी भाषा में श्रद्धा और प्रकृति शब्द",
       {"क्षत्रिय हिन्दी भाषा", " में श्रद्धा और ", "प्रकृति शब्द"}},
      {"hanzi",
       "宋体",
       700,
       "条码标签打印软件，香蕉橙子苹果葡萄",
       {"条码标签打印", "软件，香蕉橙", "子苹果葡萄"}},
      {"Latin",
       "Arial",
       700,
       "Barcode label printing for every warehouse shelf",
       {"Barcode label ", "printing for ", "every ", "warehouse ", "shelf"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    document::LabelDocument source = paragraphLabel({platform::gbk(row.text)}, row.face);
    source.objectList[0].object.paragraph().contentMode =
        static_cast<std::int32_t>(document::ParagraphContentMode::SourceField);
    std::vector<std::string> expected;
    for (const char* line : row.lines) expected.push_back(platform::gbk(line));
    // Each line fits the box as set, and would not with the next word.
    const int width = row.right - 10;
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_LE(setWidth(source, expected[i]), width) << i;
      if (i + 1 == expected.size()) continue;
      const std::string& next = expected[i + 1];
      // The next word (a space may lead it), or the next hanzi where no
      // space parts the words.
      const std::string word = std::string_view(row.text).find(' ') == std::string_view::npos
                                   ? next.substr(0, 2)
                                   : next.substr(0, next.find(' ', 1));
      EXPECT_GT(setWidth(source, expected[i] + word), width) << i;
    }
    EXPECT_EQ(drawn(source, row.right), drawn(paragraphLabel(expected, row.face), row.right));
  }
}

// Whether a line may be cut `at` (UTF-16 offset) of `text` without parting
// what a reader sees as one character (ICU's graphemes: a letter with its
// marks, a Devanagari aksara, an emoji sequence, a flag).
bool graphemeBoundary(const QString& text, qsizetype at) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> breaks(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status)) return true;
  const icu::UnicodeString u(false, reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
  breaks->setText(u);
  return breaks->isBoundary(int32_t(at)) != 0;
}

// A word wider than its box is cut between the clusters its font sets, on
// the printer and on the screen the paragraph editor breaks typed lines
// on: never inside a Devanagari conjunct, an emoji sequence joined by ZWJ,
// a skin tone or a flag, nor between an Arabic letter and its marks. Each
// piece but one of a single cluster fits the box.
TEST(ParagraphStep, AWordWiderThanItsBoxIsCutBetweenItsClusters) {
  struct Row {
    const char* name;
    const char* face;
    const char* word;
  };
  const Row rows[] = {
      {"Devanagari conjuncts", "Arial", "क्षत्रियक्षत्रियश्रद्धाप्रकृति"},
      {"emoji sequences", "宋体",
       "\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F44D\U0001F3FD\U0001F1E8\U0001F1F3"
       "\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F44D\U0001F3FD\U0001F1E8\U0001F1F3"},
      {"Arabic with marks", "Arial", "بِسْمِٱللَّهِٱلرَّحْمَٰنِٱلرَّحِيمِ"},
      {"Latin with decomposed marks", "Arial", "Cafe\u0301Mu\u0308llerCafe\u0301Mu\u0308ller"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const document::LabelDocument doc = paragraphLabel({}, row.face);
    const document::FontSpec& font = doc.objectList[0].object.paragraph().font;
    gdi::RasterDc dc(*gdi::Dib::create(8, 8));
    DeviceLinearTarget target(dc, printerUnitsPerPoint(dc.outputResolution()));
    target.setFont(font);
    const std::string word = platform::gbk(row.word);
    const double width = target.textWidth(word) / 4.0;
    const TextWidth textWidth = [&](std::string_view text) { return target.textWidth(text); };
    const std::pair<const char*, ClusterStarts> roads[] = {
        {"printer", [&](std::string_view text) { return setClusterStartsOn(dc, text); }},
        {"screen", [&](std::string_view text) { return setClusterStarts(font, 12, text); }},
    };
    for (const auto& [road, clusterStarts] : roads) {
      SCOPED_TRACE(road);
      const std::vector<std::string> pieces = breakLineToWidth(word, width, textWidth, clusterStarts);
      EXPECT_GE(pieces.size(), 3u);
      std::string joined;
      for (const std::string& piece : pieces) {
        joined += piece;
        EXPECT_TRUE(graphemeBoundary(platform::toQString(word), platform::toQString(joined).size()))
            << "cut inside a cluster after " << platform::toQString(joined).toStdString();
        if (setClusterStartsOn(dc, piece).size() > 1) {
          EXPECT_LE(target.textWidth(piece), width);
        }
      }
      EXPECT_EQ(joined, word);
    }
  }
}

}  // namespace
}  // namespace qb::render
