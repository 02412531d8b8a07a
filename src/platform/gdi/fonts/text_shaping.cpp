#include "platform/gdi/fonts/text_shaping.h"

#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <span>
#include <unordered_map>

#include "platform/gbk_chars.h"
#include "platform/gdi/fonts/device_font.h"
#include "platform/gdi/fonts/font_coverage.h"
#include "platform/gdi/fonts/harfbuzz_fonts.h"
#include "platform/gdi/fonts/hb_handles.h"
#include "platform/text.h"
#include "platform/text_clusters.h"

namespace qb::platform::gdi {
namespace {

// The code points a glyph a character sets as they always were: Latin,
// Greek, Cyrillic, punctuation and symbols, CJK, kana, bopomofo, hangul
// syllables and compatibility jamo, full-width forms. Marks, joiners,
// direction marks, variation selectors and everything else are shaped.
bool settableAlone(char32_t c) {
  if (c < 0x300) return true;
  if (c < 0x590) return !joinsPrevious(c);
  if (c >= 0x1E00 && c < 0x2000) return true;
  if (c >= 0x2000 && c < 0x2C00) {
    const bool control =
        (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F);
    return !control && !(c >= 0x20D0 && c <= 0x20FF);
  }
  if (c >= 0x2E80 && c < 0xA000) return !joinsPrevious(c);
  if (c >= 0xAC00 && c <= 0xD7A3) return true;
  if (c >= 0xF900 && c < 0xFB00) return true;
  if ((c >= 0xFE30 && c < 0xFE50) || (c >= 0xFF00 && c < 0xFFF0) || c == 0xFFFD) return true;
  return c >= 0x20000 && c < 0x40000;
}

// Scripts whose text is set a glyph a character (simple scripts).
bool simpleScript(UScriptCode script) {
  switch (script) {
    case USCRIPT_LATIN:
    case USCRIPT_GREEK:
    case USCRIPT_CYRILLIC:
    case USCRIPT_HAN:
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA:
    case USCRIPT_BOPOMOFO:
    case USCRIPT_HANGUL:
    case USCRIPT_COMMON:
    case USCRIPT_INHERITED:
      return true;
    default:
      return false;
  }
}

char32_t codePointAt(const QString& text, qsizetype i) {
  const QChar c = text[i];
  if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
    return QChar::surrogateToUcs4(c, text[i + 1]);
  return c.unicode();
}

struct Grapheme {
  qsizetype start = 0, end = 0;
  GlyphFace face = GlyphFace::Primary;
  UScriptCode script = USCRIPT_COMMON;
  bool alone = false;  // one code point set from the character map
  // Its characters are not all in one font (a mark only a further font
  // has): each is drawn in the font that has it, a mark centred on its
  // letter (device_font.h).
  bool mixed = false;
  // An emoji that needs shaping (a sequence, a lone modifier): emoji side
  // by side in one face are shaped together, as one run.
  bool emoji = false;
};

// ICU's break iterators are costly to make: one per thread.
icu::BreakIterator* graphemeBreaks() {
  thread_local std::unique_ptr<icu::BreakIterator> breaks = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
  }();
  return breaks.get();
}

UScriptCode scriptOf(const QString& text, qsizetype start, qsizetype end) {
  for (qsizetype i = start; i<end; i += codePointAt(text, i)> 0xFFFF ? 2 : 1) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(codePointAt(text, i)), &status);
    if (U_SUCCESS(status) && script != USCRIPT_COMMON && script != USCRIPT_INHERITED) return script;
  }
  return USCRIPT_COMMON;
}

// A word of a shaped script is set in one font: where a face has some of
// its letters and a further font the rest, the font of them that has every
// letter sets them all, so that the letters join and keep one design.
void setWordsInOneFont(const DeviceFont& font, const QString& text, std::vector<Grapheme>& graphemes) {
  const auto space = [&](const Grapheme& g) { return QChar::isSpace(codePointAt(text, g.start)); };
  for (size_t from = 0; from < graphemes.size();) {
    const Grapheme& first = graphemes[from];
    size_t to = from + 1;
    if (space(first) || simpleScript(first.script)) {
      from = to;
      continue;
    }
    while (to < graphemes.size() && graphemes[to].script == first.script && !space(graphemes[to])) ++to;
    const auto word = [&] { return std::span(graphemes).subspan(from, to - from); };
    const bool oneFace =
        std::all_of(word().begin(), word().end(), [&](const Grapheme& g) { return g.face == first.face; });
    const qsizetype start = first.start, end = graphemes[to - 1].end;
    for (size_t i = from; i < to && !oneFace; ++i) {
      const GlyphFace face = graphemes[i].face;
      if (!faceHasAll(font, face, text, start, end)) continue;
      for (Grapheme& g : word()) {
        g.face = face;
        g.mixed = false;
      }
      break;
    }
    from = to;
  }
}

// The grapheme bounds with a bound before every skin-tone modifier that
// follows no character it modifies: such a modifier is a colour swatch
// of its own, as emoji fonts draw it, not the tail of the character before
// it (grapheme clusters join every modifier to what precedes it, so that a
// run of them was one cluster the fonts were searched and shaped for whole).
std::vector<qsizetype> withLoneModifiersApart(const QString& text, const std::vector<qsizetype>& bounds) {
  std::vector<qsizetype> out;
  out.reserve(bounds.size());
  for (size_t i = 0; i + 1 < bounds.size(); ++i) {
    out.push_back(bounds[i]);
    char32_t before = codePointAt(text, bounds[i]);
    for (qsizetype k = bounds[i] + (before > 0xFFFF ? 2 : 1); k < bounds[i + 1];) {
      const char32_t c = codePointAt(text, k);
      const bool lone =
          isSkinToneModifier(c) && !u_hasBinaryProperty(UChar32(before), UCHAR_EMOJI_MODIFIER_BASE);
      if (lone) out.push_back(k);
      before = c;
      k += c > 0xFFFF ? 2 : 1;
    }
  }
  if (!bounds.empty()) out.push_back(bounds.back());
  return out;
}

std::vector<Grapheme> graphemesOf(const DeviceFont& font, const QString& text) {
  std::vector<Grapheme> out;
  const icu::UnicodeString u(false, reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
  icu::BreakIterator* breaks = graphemeBreaks();
  std::vector<qsizetype> bounds;
  if (breaks != nullptr) {
    breaks->setText(u);
    for (int32_t b = breaks->first(); b != icu::BreakIterator::DONE; b = breaks->next()) bounds.push_back(b);
  } else {
    for (qsizetype i = 0; i <= text.size(); ++i) bounds.push_back(i);
  }
  bounds = withLoneModifiersApart(text, bounds);
  out.reserve(bounds.size());
  for (size_t i = 0; i + 1 < bounds.size(); ++i) {
    Grapheme g;
    g.start = bounds[i];
    g.end = bounds[i + 1];
    const char32_t first = codePointAt(text, g.start);
    g.face = font.glyphOf(first).face;
    g.script = scriptOf(text, g.start, g.end);
    g.alone = g.end - g.start == (first > 0xFFFF ? 2 : 1) && settableAlone(first);
    g.emoji = !g.alone && u_hasBinaryProperty(UChar32(first), UCHAR_EMOJI);
    for (qsizetype k = g.start; k<g.end; k += codePointAt(text, k)> 0xFFFF ? 2 : 1) {
      const char32_t c = codePointAt(text, k);
      if (!drawnByNoFont(c) && font.glyphOf(c).face != g.face) g.mixed = true;
    }
    // An emoji sequence is set in the font that holds it as one picture,
    // not a character at a time in the fonts that have its characters.
    const QStringView units = QStringView(text).mid(g.start, g.end - g.start);
    if (isEmojiSequence(units))
      if (const std::optional<GlyphFace> whole = font.wholeFaceOf(units.toString())) {
        g.face = *whole;
        g.mixed = false;
      }
    out.push_back(g);
  }
  // Common and inherited text takes the script of the text before it, and
  // at the start that of the text after it.
  UScriptCode last = USCRIPT_COMMON;
  for (Grapheme& g : out)
    if (g.script == USCRIPT_COMMON)
      g.script = last;
    else
      last = g.script;
  for (auto it = out.rbegin(); it != out.rend(); ++it)
    if (it->script == USCRIPT_COMMON)
      it->script = last;
    else
      last = it->script;
  setWordsInOneFont(font, text, out);
  return out;
}

// The line's pen, in device pixels: the clusters' whole-pixel origins are
// its rounded positions, so that an advance never strays a pixel from the
// font's.
struct Pen {
  double x = 0;
  int64_t whole() const { return std::llround(x); }
};

void addAlone(const DeviceFont& font, const QString& text, const Grapheme& g, Pen& pen, ShapedText& out) {
  const CharacterGlyph& glyph = font.glyphOf(codePointAt(text, g.start));
  ShapedCluster cluster;
  cluster.start = g.start;
  cluster.length = g.end - g.start;
  cluster.first = static_cast<uint32_t>(out.glyphs.size());
  cluster.count = 1;
  out.glyphs.push_back(ShapedGlyph{glyph.face, glyph.glyph, 0, 0});
  const int64_t from = pen.whole();
  pen.x = double(from + glyph.advance);
  cluster.advance = glyph.advance;
  out.clusters.push_back(cluster);
}

// A grapheme whose characters no one font has, a character at a time in
// the fonts that have them, as device_font.h places them.
void addByCharacters(const DeviceFont& font, const QString& text, const Grapheme& g, Pen& pen,
                     ShapedText& out) {
  ShapedCluster cluster;
  cluster.start = g.start;
  cluster.length = g.end - g.start;
  cluster.first = static_cast<uint32_t>(out.glyphs.size());
  // Each glyph is its own character's, as the fonts' character maps give them.
  cluster.nominal = true;
  cluster.letterWithMarks = true;
  int64_t x = 0, baseX = 0, baseAdvance = 0;
  for (qsizetype k = g.start; k<g.end; k += codePointAt(text, k)> 0xFFFF ? 2 : 1) {
    const char32_t c = codePointAt(text, k);
    const CharacterGlyph& glyph = font.glyphOf(c);
    ++cluster.count;
    if (k > g.start && joinsPrevious(c)) {
      out.glyphs.push_back(ShapedGlyph{glyph.face, glyph.glyph, double(markX(glyph, baseX, baseAdvance)), 0});
      continue;
    }
    out.glyphs.push_back(ShapedGlyph{glyph.face, glyph.glyph, double(x), 0});
    baseX = x;
    baseAdvance = glyph.advance;
    x += glyph.advance;
  }
  const int64_t from = pen.whole();
  pen.x = double(from + x);
  cluster.advance = static_cast<int32_t>(x);
  out.clusters.push_back(cluster);
}

// HarfBuzz's buffer, one per thread, emptied for each run.
hb_buffer_t* shapingBuffer() {
  thread_local hb::Buffer buffer(hb_buffer_create());
  hb_buffer_reset(buffer.get());
  return buffer.get();
}

// A mark of no advance that the font's positioning tables left where it
// stands (a CJK face's Latin marks, drawn to the right of their origin for
// tables that move them; a Latin face without mark anchors) has its ink
// centred on its letter, as HarfBuzz places marks for a font without
// positioning tables. The last `count` glyphs of `out` are the run's.
void centreUnplacedMarks(hb_font_t* font, double along, const hb_glyph_info_t* info,
                         const hb_glyph_position_t* position, unsigned count, ShapedText& out) {
  const size_t first = out.glyphs.size() - count;
  for (ShapedCluster& cluster : out.clusters) {
    if (cluster.first < first || cluster.count < 2) continue;
    const ShapedGlyph& base = out.glyphs[cluster.first];
    const double baseMiddle = base.x + position[cluster.first - first].x_advance * along / 2;
    for (uint32_t k = 1; k < cluster.count; ++k) {
      const size_t i = cluster.first + k - first;
      hb_glyph_extents_t ink{};
      const bool unplaced =
          position[i].x_advance == 0 && position[i].x_offset == 0 && position[i].y_offset == 0;
      if (!unplaced || !hb_font_get_glyph_extents(font, info[i].codepoint, &ink) || ink.width == 0) continue;
      ShapedGlyph& mark = out.glyphs[cluster.first + k];
      mark.x = std::round(baseMiddle - (ink.x_bearing + ink.width / 2.0) * along);
    }
  }
}

// Room for `more` elements: all at once for a run of a hundred thousand
// glyphs (a vector that doubles holds its elements twice while it grows),
// and at least doubling for the many small runs of a long text.
template <typename T>
void reserveMore(std::vector<T>& v, size_t more) {
  if (v.size() + more > v.capacity()) v.reserve(std::max(v.size() + more, 2 * v.capacity()));
}

struct Item {
  size_t first = 0, last = 0;  // graphemes [first, last)
  bool rightToLeft = false;
};

// The graphemes of `item` shaped by HarfBuzz in their font, the text around
// them as context; appended left to right.
void addShaped(const DeviceFont& font, const QString& text, const std::vector<Grapheme>& graphemes,
               const Item& item, Pen& pen, ShapedText& out) {
  const Grapheme& head = graphemes[item.first];
  const std::shared_ptr<const FontFace>& face = font.faceOf(head.face);
  hb_font_t* hbFont = face ? harfBuzzFontOf(*face) : nullptr;
  if (hbFont == nullptr) {
    for (size_t g = item.first; g < item.last; ++g) addAlone(font, text, graphemes[g], pen, out);
    return;
  }
  const qsizetype start = head.start, end = graphemes[item.last - 1].end;
  hb_buffer_t* buffer = shapingBuffer();
  hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.utf16()), int(text.size()),
                      unsigned(start), int(end - start));
  hb_buffer_set_direction(buffer, item.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, hb_script_from_string(uscript_getShortName(head.script), -1));
  hb_buffer_set_flags(buffer, hb_buffer_flags_t((start == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                                (end == text.size() ? HB_BUFFER_FLAG_EOT : 0)));
  // HarfBuzz counts a skin-tone modifier as the tail of whatever precedes
  // it; emoji shaped together keep the clusters of their own graphemes (a
  // lone modifier its own), which a glyph of each character tells apart.
  if (head.emoji) hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  hb_shape(hbFont, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
  reserveMore(out.glyphs, count);
  reserveMore(out.clusters, std::min<size_t>(count, item.last - item.first));
  const double factor = double(font.pixelSize()) / unitsPerEmOf(hbFont);
  const double along = factor * font.horizontalScaleOf(head.face);
  // The grapheme each glyph belongs to; consecutive glyphs of one grapheme
  // are one cluster, and graphemes a font draws as one (a ligature) join
  // the cluster that drew them.
  const auto graphemeOf = [&](uint32_t offset) {
    // The last grapheme of the item that starts at or before `offset`.
    const auto after =
        std::upper_bound(graphemes.begin() + long(item.first), graphemes.begin() + long(item.last),
                         qsizetype(offset), [](qsizetype at, const Grapheme& g) { return at < g.start; });
    const size_t index = size_t(after - graphemes.begin());
    return index > item.first ? index - 1 : item.first;
  };
  std::vector<std::pair<size_t, size_t>> drawn;  // (grapheme, cluster index)
  drawn.reserve(std::min<size_t>(count, item.last - item.first));
  size_t current = SIZE_MAX;
  int64_t clusterOrigin = 0;
  for (unsigned i = 0; i < count; ++i) {
    const size_t g = graphemeOf(info[i].cluster);
    if (g != current) {
      if (!out.clusters.empty() && current != SIZE_MAX)
        out.clusters.back().advance = static_cast<int32_t>(pen.whole() - clusterOrigin);
      current = g;
      clusterOrigin = pen.whole();
      ShapedCluster cluster;
      cluster.first = static_cast<uint32_t>(out.glyphs.size());
      cluster.nominal = false;
      cluster.letterWithMarks = simpleScript(head.script) && !item.rightToLeft;
      drawn.emplace_back(g, out.clusters.size());
      out.clusters.push_back(cluster);
    }
    ShapedGlyph glyph;
    glyph.face = head.face;
    glyph.glyph = info[i].codepoint;
    glyph.x = pen.x + position[i].x_offset * along - double(clusterOrigin);
    glyph.y = -position[i].y_offset * factor;
    out.glyphs.push_back(glyph);
    ++out.clusters.back().count;
    pen.x += position[i].x_advance * along;
  }
  if (current != SIZE_MAX) out.clusters.back().advance = static_cast<int32_t>(pen.whole() - clusterOrigin);
  if (simpleScript(head.script)) centreUnplacedMarks(hbFont, along, info, position, count, out);
  // Each cluster draws its graphemes up to the next cluster's, in the
  // text's order.
  std::sort(drawn.begin(), drawn.end());
  for (size_t k = 0; k < drawn.size(); ++k) {
    ShapedCluster& cluster = out.clusters[drawn[k].second];
    cluster.start = graphemes[drawn[k].first].start;
    const qsizetype next = k + 1 < drawn.size() ? graphemes[drawn[k + 1].first].start : end;
    cluster.length = next - cluster.start;
  }
}

// The runs of one direction, by the Unicode bidirectional algorithm, each
// as its logical range and direction, left to right.
struct DirectionRun {
  qsizetype start = 0, length = 0;
  bool rightToLeft = false;
};

std::vector<DirectionRun> directionRunsOf(const QString& text) {
  std::vector<DirectionRun> runs;
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi(ubidi_open(), ubidi_close);
  ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()),
                UBIDI_DEFAULT_LTR, nullptr, &status);
  const int32_t count = U_SUCCESS(status) ? ubidi_countRuns(bidi.get(), &status) : 0;
  if (U_FAILURE(status) || count <= 0) return {{0, text.size(), false}};
  for (int32_t i = 0; i < count; ++i) {
    int32_t start = 0, length = 0;
    const UBiDiDirection direction = ubidi_getVisualRun(bidi.get(), i, &start, &length);
    runs.push_back({start, length, direction == UBIDI_RTL});
  }
  return runs;
}

// The graphemes of one direction run cut where the font or the script
// changes, and, in a simple script, where a grapheme needs shaping alone.
std::vector<Item> itemsOf(const std::vector<Grapheme>& graphemes, const DirectionRun& run) {
  std::vector<Item> items;
  // The run's graphemes: found, not walked to (a text that changes
  // direction at every character has as many runs as characters).
  const auto from = std::lower_bound(graphemes.begin(), graphemes.end(), run.start,
                                     [](const Grapheme& g, qsizetype at) { return g.start < at; });
  for (size_t g = size_t(from - graphemes.begin()); g < graphemes.size(); ++g) {
    if (graphemes[g].start >= run.start + run.length) break;
    const Grapheme& it = graphemes[g];
    const bool alone = simpleScript(it.script) || it.mixed;
    if (!items.empty() && !it.mixed && !graphemes[items.back().last - 1].mixed) {
      Item& last = items.back();
      const Grapheme& before = graphemes[last.last - 1];
      const bool oneRun = !(alone && (!before.alone || !it.alone)) || (before.emoji && it.emoji);
      const bool joins = last.last == g && before.face == it.face && before.script == it.script && oneRun;
      if (joins) {
        last.last = g + 1;
        continue;
      }
    }
    items.push_back({g, g + 1, run.rightToLeft});
  }
  if (run.rightToLeft) std::reverse(items.begin(), items.end());
  return items;
}

std::shared_ptr<const ShapedText> shapeNow(const DeviceFont& font, const QString& text) {
  auto out = std::make_shared<ShapedText>();
  font.lookUp(text);
  const std::vector<Grapheme> graphemes = graphemesOf(font, text);
  Pen pen;
  for (const DirectionRun& run : directionRunsOf(text)) {
    const auto first = static_cast<uint32_t>(out->clusters.size());
    for (const Item& item : itemsOf(graphemes, run)) {
      const bool byCharacterMap =
          simpleScript(graphemes[item.first].script) &&
          std::all_of(graphemes.begin() + long(item.first), graphemes.begin() + long(item.last),
                      [](const Grapheme& g) { return g.alone; });
      if (graphemes[item.first].mixed)
        addByCharacters(font, text, graphemes[item.first], pen, *out);
      else if (byCharacterMap)
        for (size_t g = item.first; g < item.last; ++g) addAlone(font, text, graphemes[g], pen, *out);
      else
        addShaped(font, text, graphemes, item, pen, *out);
    }
    const auto count = static_cast<uint32_t>(out->clusters.size()) - first;
    if (count > 0) out->runs.push_back({first, count, run.rightToLeft});
  }
  for (const ShapedCluster& c : out->clusters) out->width += c.advance;
  // Kept for the labels that follow: no room beyond what it holds.
  out->clusters.shrink_to_fit();
  out->glyphs.shrink_to_fit();
  out->runs.shrink_to_fit();
  return out;
}

// Text printed on every label is shaped once: the last texts of each font.
// What it keeps is bounded by the code units of its texts (each costs a
// cluster and a glyph or more, some 60 bytes), not by their number alone:
// 4096 texts of 1024 units each would hold some 300 MB.
struct ShapedMemo {
  std::mutex lock;
  std::unordered_map<uint64_t, std::unordered_map<QString, std::shared_ptr<const ShapedText>>> byFont;
  size_t entries = 0;
  qsizetype units = 0;
  static constexpr size_t kMostEntries = 4096;
  static constexpr qsizetype kMostUnits = 64 * 1024;
  static constexpr qsizetype kLongestKept = 1024;
};

}  // namespace

bool needsShaping(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.unicode() < 0x300) continue;
    const char32_t point = codePointAt(text, i);
    if (point > 0xFFFF) ++i;
    if (!settableAlone(point)) return true;
  }
  return false;
}

DrawingText drawingTextOf(std::string_view gbk) {
  DrawingText out;
  out.text = toQString(gbk);
  if (!needsShaping(out.text)) return out;
  // A letter with marks the fonts have precomposed (decomposed text, as
  // macOS and many databases write it) draws its composed character, a
  // glyph a letter; other marks are shaped with their letters.
  out.text.clear();
  out.byteAt.clear();
  for (const std::string_view cluster : splitClusters(gbk)) {
    const size_t offset = size_t(cluster.data() - gbk.data());
    const QString whole = toQString(cluster);
    const QString composed = whole.size() > 1 ? composedForDrawing(whole) : whole;
    const bool one = composed.size() == 1 || (composed.size() == 2 && composed[0].isHighSurrogate());
    if (one && composed != whole && !needsShaping(composed)) {
      out.text += composed;
      out.byteAt.insert(out.byteAt.end(), size_t(composed.size()), offset);
      continue;
    }
    for (const std::string_view c : splitCharacters(cluster)) {
      const QString piece = toQString(c);
      out.text += piece;
      out.byteAt.insert(out.byteAt.end(), size_t(piece.size()), size_t(c.data() - gbk.data()));
    }
  }
  out.byteAt.push_back(gbk.size());
  return out;
}

QString drawingText(std::string_view gbk) { return drawingTextOf(gbk).text; }

std::shared_ptr<const ShapedText> shapeText(const DeviceFont& font, const QString& text) {
  static ShapedMemo* const memo = new ShapedMemo;  // threads may shape until the process ends
  {
    const std::lock_guard<std::mutex> held(memo->lock);
    const auto byFont = memo->byFont.find(font.serial());
    if (byFont != memo->byFont.end())
      if (const auto it = byFont->second.find(text); it != byFont->second.end()) return it->second;
  }
  std::shared_ptr<const ShapedText> shaped = shapeNow(font, text);
  // A long text (a paragraph, a field of a megabyte) is not kept.
  if (text.size() > ShapedMemo::kLongestKept) return shaped;
  const std::lock_guard<std::mutex> held(memo->lock);
  if (memo->entries >= ShapedMemo::kMostEntries || memo->units + text.size() > ShapedMemo::kMostUnits) {
    memo->byFont.clear();
    memo->entries = 0;
    memo->units = 0;
  }
  if (memo->byFont[font.serial()].emplace(text, shaped).second) {
    ++memo->entries;
    memo->units += text.size();
  }
  return shaped;
}

}  // namespace qb::platform::gdi
