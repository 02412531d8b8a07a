#pragma once
// The one shaping step of every output (canvas, page images, printed pages,
// metafiles): a text becomes clusters of glyphs in the order they stand on
// the line, each at the whole-pixel advance it takes there.
//
// Right-to-left runs are ordered by the Unicode bidirectional algorithm
// (ICU), the paragraph's direction that of its first strong character; each
// run is cut into runs of one script (ICU) and of one font (the face's, the
// Chinese fallback's, the next installed font's: device_font.h), and a run
// of a script with shaping rules (Arabic, the Indic scripts, Thai, Tibetan,
// Mongolian, conjoining jamo, emoji sequences, marks) is shaped by HarfBuzz
// in its direction and script, its neighbours given as context. Latin,
// Greek, Cyrillic, Han, kana and hangul syllables without marks are set a
// glyph a character, from the character map, at the whole-pixel advances
// the fonts give (no kerning nor ligatures: letter spacing, colours and
// fitting step over characters there), as they always were.
//
// A cluster is what letter spacing, colours and fitting step over: a
// grapheme (a letter with its marks, an emoji sequence joined by ZWJ, a
// flag), or several when the font draws them as one (a ligature, a
// conjunct).

#include <QString>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/gdi/fonts/glyph_table.h"

namespace qb::platform::gdi {

class DeviceFont;

struct ShapedGlyph {
  GlyphFace face = GlyphFace::Primary;
  uint32_t glyph = 0;
  // From the cluster's origin on the baseline, device pixels, y down.
  double x = 0, y = 0;
};

struct ShapedCluster {
  // The code units of the text it draws, in the text's order.
  qsizetype start = 0, length = 0;
  // Whole device pixels.
  int32_t advance = 0;
  // Its glyphs: glyphs[first, first + count) of the text.
  uint32_t first = 0, count = 0;
  // Each glyph is the one its font's character map gives its one character.
  bool nominal = true;
  // A letter of a simple script (Latin, CJK, …) with its marks, a glyph a
  // character.
  bool letterWithMarks = false;
};

// Clusters of one direction, by the bidirectional algorithm: a range of
// the text that a reader setting the text itself sets as one, in its
// direction.
struct ShapedRun {
  uint32_t first = 0, count = 0;  // clusters[first, first + count)
  bool rightToLeft = false;
};

struct ShapedText {
  std::vector<ShapedCluster> clusters;  // left to right
  std::vector<ShapedRun> runs;          // left to right, covering the clusters
  std::vector<ShapedGlyph> glyphs;
  int64_t width = 0;  // the sum of the advances
};

// `text` shaped in `font`. A text of Latin, Greek, Cyrillic, Han, kana and
// hangul syllables alone is never taken to HarfBuzz nor ICU.
std::shared_ptr<const ShapedText> shapeText(const DeviceFont& font, const QString& text);

// Whether `text` needs more than a glyph a character, left to right.
bool needsShaping(const QString& text);

// The text a model text (GB18030) draws: a code point for each of its
// characters, or, where every letter with its marks has a precomposed
// character, those (text_clusters.h). Other marks are shaped with their
// letters.
QString drawingText(std::string_view gbk);
// The same with the byte of the model text each of its code units stands
// for, and the text's length after them; without them (empty) where the
// text is set a glyph a character.
struct DrawingText {
  QString text;
  std::vector<size_t> byteAt;
};
DrawingText drawingTextOf(std::string_view gbk);

// Calls `each(cluster, x)` for every cluster from the left, `x` its whole
// pixel origin: each after the one before at its advance plus `extra`.
// Returns the width.
template <typename Each>
int64_t placeClusters(const ShapedText& shaped, int32_t extra, Each&& each) {
  int64_t x = 0;
  for (const ShapedCluster& cluster : shaped.clusters) {
    each(cluster, x);
    x += cluster.advance + extra;
  }
  return x;
}

}  // namespace qb::platform::gdi
