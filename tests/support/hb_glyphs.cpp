#include "support/hb_glyphs.h"

#include <gtest/gtest.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace qb::test {
namespace {

QString runTool(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

struct FontFile {
  std::string path;
  int index = 0;
};

// The installed font file of the face with this PostScript name.
std::optional<FontFile> installedFile(const std::string& postScriptName) {
  const QStringList lines = runTool("fc-list", {QString::fromStdString(":postscriptname=" + postScriptName),
                                                "-f", "%{file}\\n%{index}\\n"})
                                .split('\n', Qt::SkipEmptyParts);
  if (lines.size() < 2) return std::nullopt;
  return FontFile{lines[0].toStdString(), lines[1].toInt()};
}

// The installed file of a colour font (of pictures) that has `c`.
std::optional<FontFile> colourFileFor(char32_t c) {
  const QStringList lines = runTool("fc-list", {":charset=" + QString::number(c, 16) + ":color=True", "-f",
                                                "%{file}\\n%{index}\\n"})
                                .split('\n', Qt::SkipEmptyParts);
  if (lines.size() < 2) return std::nullopt;
  return FontFile{lines[0].toStdString(), lines[1].toInt()};
}

struct HbGlyph {
  uint32_t glyph, cluster;
  double advance, dx, dy;  // ems
};
// hb-shape prints whole units: asked at this size, its advances are
// hundred-thousandths of the em.
constexpr int kHbEm = 100000;

// hb-shape's glyphs of `text` in `file`; the simple scripts as the program
// sets them (no kerning nor ligatures).
std::vector<HbGlyph> hbShape(const FontFile& file, const QString& text, bool simple) {
  QStringList arguments{"--output-format=json", "--no-glyph-names",
                        "--face-index=" + QString::number(file.index),
                        "--font-size=" + QString::number(kHbEm)};
  if (simple) arguments << "--features=-kern,-liga,-clig,-calt";
  arguments << QString::fromStdString(file.path) << text;
  QProcess p;
  p.start("hb-shape", arguments);
  if (!p.waitForFinished(30000)) return {};
  std::vector<HbGlyph> out;
  for (const QJsonValue v : QJsonDocument::fromJson(p.readAllStandardOutput()).array())
    out.push_back({uint32_t(v.toObject()["g"].toInt()), uint32_t(v.toObject()["cl"].toInt()),
                   v.toObject()["ax"].toDouble() / kHbEm, v.toObject()["dx"].toDouble() / kHbEm,
                   v.toObject()["dy"].toDouble() / kHbEm});
  return out;
}

// The grapheme (as ICU breaks the text) of each of the code points of
// `text`: a letter with its marks, an aksara, an emoji sequence.
std::vector<int> graphemesOf(const QString& text) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> breaks(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  const icu::UnicodeString u(false, reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
  std::vector<int> out;
  if (U_FAILURE(status)) return out;
  breaks->setText(u);
  int grapheme = 0;
  for (int32_t at = breaks->first(), next = breaks->next(); next != icu::BreakIterator::DONE;
       at = next, next = breaks->next(), ++grapheme)
    for (int32_t k = at; k < next; k = u.moveIndex32(k, 1)) out.push_back(grapheme);
  return out;
}

bool simpleScripts(const QString& text) {
  for (const uint c : text.toUcs4()) {
    const QChar::Script script = QChar::script(c);
    if (script != QChar::Script_Han && script != QChar::Script_Latin && script != QChar::Script_Common)
      return false;
  }
  return true;
}

QString sortedCharacters(QString text) {
  std::sort(text.begin(), text.end());
  return text;
}

}  // namespace

std::vector<std::vector<const ShownGlyph*>> wordsOf(const std::vector<ShownGlyph>& glyphs) {
  constexpr double kFarthest = 3;  // ems of the font's height (a narrowed em is narrower)
  std::vector<std::vector<const ShownGlyph*>> out;
  const ShownGlyph* previous = nullptr;
  for (const ShownGlyph& g : glyphs) {
    if (g.said == " ") {
      previous = nullptr;
      continue;
    }
    const QPointF step = previous ? g.origin - previous->origin : QPointF();
    if (!previous || previous->font != g.font || previous->invisible != g.invisible ||
        std::hypot(step.x(), step.y()) > kFarthest * std::hypot(g.up.x(), g.up.y()))
      out.emplace_back();
    out.back().push_back(&g);
    previous = &g;
  }
  return out;
}

namespace {

// Where `g` stands from `first`, in ems along the line and up the glyph.
// A slanted (synthetic italic) glyph's up is not square to the line: the
// step is taken apart into the two.
QPointF emsFrom(const ShownGlyph& first, const ShownGlyph& g) {
  const QPointF d = g.origin - first.origin;
  const double determinant = g.along.x() * g.up.y() - g.along.y() * g.up.x();
  if (determinant == 0) return {};
  return {(d.x() * g.up.y() - d.y() * g.up.x()) / determinant,
          (g.along.x() * d.y() - g.along.y() * d.x()) / determinant};
}

// A pixel, and what hb-shape's whole units leave out.
constexpr double kPixel = 1.01;

double pixels(const QPointF& pointsOnPage, int dpi) {
  return std::hypot(pointsOnPage.x(), pointsOnPage.y()) * dpi / 72.0;
}

// Whether one of the page's pictures stands where `g` is said: its middle
// within the glyph's advance along the line, and within an em of its
// baseline across it.
bool pictureAt(const ShownGlyph& g, double advance, const std::vector<ShownPicture>& pictures) {
  for (const ShownPicture& p : pictures) {
    const QPointF d = p.corner + (p.along + p.up) / 2 - g.origin;
    const double along = QPointF::dotProduct(d, g.along) / QPointF::dotProduct(g.along, g.along);
    const double up = QPointF::dotProduct(d, g.up) / QPointF::dotProduct(g.up, g.up);
    if (along >= 0 && along <= advance && std::abs(up) <= 1) return true;
  }
  return false;
}

}  // namespace

void expectHarfBuzzGlyphs(const std::vector<const ShownGlyph*>& shown, const QString& word,
                          const std::vector<ShownPicture>& pictures, int dpi) {
  const bool colour = shown.front()->invisible;
  const std::optional<FontFile> file =
      colour ? colourFileFor(word.toUcs4().front()) : installedFile(shown.front()->font);
  ASSERT_TRUE(file.has_value()) << shown.front()->font;
  const std::vector<HbGlyph> expected = hbShape(*file, word, simpleScripts(word));
  ASSERT_EQ(shown.size(), expected.size());
  const std::vector<int> graphemes = graphemesOf(word);
  const auto graphemeOf = [&](const HbGlyph& g) {
    return g.cluster < graphemes.size() ? graphemes[g.cluster] : -1;
  };
  std::vector<double> spacings;
  for (size_t i = 0; i < shown.size(); ++i) {
    const ShownGlyph& g = *shown[i];
    if (colour)
      EXPECT_TRUE(pictureAt(g, expected[i].advance, pictures)) << "no picture of glyph " << i;
    else
      EXPECT_TRUE(sameOutline(g.program, g.cff, g.selector, file->path, file->index, expected[i].glyph))
          << "glyph " << i << ": the PDF shows " << g.selector << " of its subset, hb-shape gives "
          << expected[i].glyph;
    const double pixelsAlong = pixels(g.along, dpi), pixelsUp = pixels(g.up, dpi);
    EXPECT_NEAR(emsFrom(*shown.front(), g).y() * pixelsUp, (expected[i].dy - expected[0].dy) * pixelsUp,
                kPixel)
        << "glyph " << i;
    if (i == 0) continue;
    const HbGlyph& before = expected[i - 1];
    const double beyond = (emsFrom(*shown.front(), g).x() - emsFrom(*shown.front(), *shown[i - 1]).x() -
                           before.advance - expected[i].dx + before.dx) *
                          pixelsAlong;
    if (graphemeOf(before) == graphemeOf(expected[i]))
      EXPECT_NEAR(beyond, 0, kPixel) << "glyph " << i << " stands off hb-shape's advance";
    else
      spacings.push_back(beyond);
  }
  if (spacings.empty()) return;
  // Each cluster's place is cut to a whole dot: a pixel either way.
  const auto [least, most] = std::minmax_element(spacings.begin(), spacings.end());
  EXPECT_LE(*most - *least, 2 * kPixel) << "the clusters are spread unevenly";
}

const QString* wordSaidBy(const std::vector<const ShownGlyph*>& shown, const QStringList& words) {
  QString said;
  for (const ShownGlyph* g : shown) said += g->said;
  const auto word = std::find_if(words.begin(), words.end(), [&](const QString& w) {
    return sortedCharacters(w) == sortedCharacters(said);
  });
  return word == words.end() ? nullptr : &*word;
}

bool harfBuzzShaperRuns() { return QProcess::execute("hb-shape", {"--version"}) == 0; }

}  // namespace qb::test
