// Text of the page writer: each glyph shown by the code its embedded face
// gives the glyph and the characters it drew, at the position the run
// gives it (the difference to the glyph's own advance as a TJ
// displacement, so that readers see the words as they are spaced). A
// weight or slant the face has no glyphs of is made as the font engine
// makes it on the other outputs: bold by stroking the outline as well,
// italic by slanting the text matrix.

#include <QTextItem>
#include <QTextLayout>
#include <cmath>
#include <optional>

#include "platform/gdi/fonts/device_font.h"
#include "platform/gdi/fonts/font_engines.h"
#include "platform/gdi/fonts/font_synthesis.h"
#include "platform/gdi/fonts/glyph_painting.h"
#include "platform/gdi/pdf/pdf_paint_engine.h"
#include "platform/gdi/pdf/pdf_syntax.h"

namespace qb::platform::gdi {
namespace {

// A request from this weight on is bold.
constexpr int kBoldWeight = 700;
// A face without italic is slanted, and one without bold widened, as the
// other outputs make them (font_synthesis.h). Text render mode: fill the glyphs, then stroke their outlines
// as well.
constexpr int kFillAndStroke = 2;
// Text render mode: neither filled nor stroked, only said.
constexpr int kInvisible = 3;

void hexCode(std::string& out, uint16_t code, int bytes) {
  static const char digits[] = "0123456789ABCDEF";
  for (int shift = bytes * 8 - 4; shift >= 0; shift -= 4) out += digits[(code >> shift) & 0xF];
}

// The characters of `text` one per glyph of `glyphs`: a code point each
// when there are as many, else all of them said by the first glyph (a
// cluster the font draws as one).
QStringList charactersPerGlyph(const QString& text, qsizetype glyphs) {
  QStringList out;
  out.reserve(glyphs);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    out.append(text.mid(i, length));
    i += length - 1;
  }
  if (out.size() == glyphs) return out;
  out = QStringList(glyphs, QString());
  if (glyphs > 0) out[0] = text;
  return out;
}

// Every table of a face, copied now: the font that drew it belongs to
// this thread, which may be gone when the document ends.
FontTables tablesCopiedFrom(const QRawFont& font) {
  QHash<uint32_t, QByteArray> tables;
  return [font, tables](uint32_t tag) mutable {
    auto it = tables.find(tag);
    if (it == tables.end()) it = tables.insert(tag, fontTableOf(font, tag));
    return *it;
  };
}

}  // namespace

size_t PdfPaintEngine::faceOf(const std::shared_ptr<const FontFace>& face) {
  if (auto it = faceByFont_.constFind(face.get()); it != faceByFont_.constEnd()) return it->second;
  // The font thread keeps the face's font for the process.
  const size_t index =
      fonts_.faceOf(*face, [face](uint32_t tag) { return fontTableOnFontThread(*face, tag); });
  faceByFont_.insert(face.get(), {face, index});
  return index;
}

void PdfPaintEngine::drawGlyphRun(QPointF origin, const TextGlyphRun& run, const QColor& ink,
                                  const QTransform& toDevice) {
  writeRun(origin, run, ink, toDevice);
}

void PdfPaintEngine::expectGlyphRun(QPointF origin, const TextGlyphRun& run) {
  pendingRun_.emplace(origin, run);
}

void PdfPaintEngine::drawTextItem(const QPointF& position, const QTextItem& item) {
  if (pendingRun_) {
    const std::pair<QPointF, TextGlyphRun> run = std::move(*pendingRun_);
    pendingRun_.reset();
    writeRun(run.first, run.second, pen_.color(), transform_);
    return;
  }
  drawLaidOutText(position, item);
}

namespace {

// The glyphs of `run` that stand on the page (`page` in device pixels) or
// within two ems of it, with what they say; nullopt when all of them do.
// A line far longer than its page (a paragraph of a hundred thousand
// emoji) costs the page only what it shows.
std::optional<TextGlyphRun> glyphsOnPage(QPointF origin, const TextGlyphRun& run, const QTransform& toDevice,
                                         const QRectF& page) {
  const qsizetype n = std::min(run.glyphs.size(), run.positions.size());
  const double reach = 2 * run.pixelSize() * std::max(1.0, run.horizontalScale());
  const QRectF near = page.adjusted(-reach, -reach, reach, reach);
  std::vector<bool> shown(static_cast<size_t>(n));
  qsizetype kept = 0;
  for (qsizetype i = 0; i < n; ++i) {
    shown[size_t(i)] = near.contains(toDevice.map(origin + run.positions[i]));
    kept += shown[size_t(i)] ? 1 : 0;
  }
  if (kept == n && run.glyphs.size() == run.positions.size()) return std::nullopt;
  const QStringList said =
      run.said.size() == run.glyphs.size() ? run.said : charactersPerGlyph(run.characters, run.glyphs.size());
  TextGlyphRun out;
  out.font = run.font;
  out.face = run.face;
  out.nominal = run.nominal;
  for (qsizetype i = 0; i < n; ++i) {
    if (!shown[size_t(i)]) continue;
    out.glyphs.append(run.glyphs[i]);
    out.positions.append(run.positions[i]);
    out.said.append(said[i]);
    out.characters += said[i];
  }
  return out;
}

}  // namespace

void PdfPaintEngine::writeRun(QPointF origin, const TextGlyphRun& run, const QColor& ink,
                              const QTransform& toDevice) {
  if (const std::optional<TextGlyphRun> shown =
          glyphsOnPage(origin, run, toDevice, QRectF(0, 0, page_.widthPx, page_.heightPx))) {
    if (!shown->glyphs.isEmpty()) writeShownRun(origin, *shown, ink, toDevice);
    return;
  }
  writeShownRun(origin, run, ink, toDevice);
}

void PdfPaintEngine::writeShownRun(QPointF origin, const TextGlyphRun& run, const QColor& ink,
                                   const QTransform& toDevice) {
  const std::shared_ptr<const FontFace>& face = run.fontFace();
  if (!face) return;
  if (face->colourPictures) {
    writeColourRun(origin, run, ink, toDevice);
    return;
  }
  // Advances of glyphs met first come from the font thread, which keeps
  // the face's engine.
  const PdfFonts::AdvanceSource advance = [&](quint32 glyph) {
    return glyphAdvanceOnFontThread(*face, glyph, PdfFonts::kUnitsPerEm);
  };
  const FontRequest& request = run.font->request();
  writeGlyphRun(origin,
                GlyphsToWrite{faceOf(face), run.pixelSize(), run.horizontalScale(),
                              request.weight >= kBoldWeight && !face->bold,
                              request.italic != 0 && !face->italic, run.nominal, run.glyphs, run.positions,
                              run.said.size() == run.glyphs.size()
                                  ? run.said
                                  : charactersPerGlyph(run.characters, run.glyphs.size())},
                advance, ink, toDevice);
}

void PdfPaintEngine::writeColourRun(QPointF origin, const TextGlyphRun& run, const QColor& ink,
                                    const QTransform& toDevice) {
  const qsizetype n = std::min(run.glyphs.size(), run.positions.size());
  for (qsizetype i = 0; i < n; ++i) {
    const auto key = std::tuple(run.fontFace().get(), run.glyphs[i], run.pixelSize(), run.horizontalScale());
    auto placed = colourPictures_.find(key);
    if (placed == colourPictures_.end()) {
      const GlyphPicture picture = glyphPictureOf(run, run.glyphs[i]);
      ColourPicture made{run.fontFace(), picture.box, picture.image.isNull() ? 0 : writeImage(picture.image)};
      placed = colourPictures_.emplace(key, std::move(made)).first;
    }
    if (placed->second.object != 0)
      placeImageObject(placed->second.box.translated(origin + run.positions[i]), placed->second.object,
                       toDevice);
  }
  // The characters said by the space of the text's own face, not shown
  // (text render mode 3): a face of pictures has no outlines to embed.
  const std::shared_ptr<const FontFace>& own = run.font->faceOf(GlyphFace::Primary);
  const CharacterGlyph& space = run.font->glyphOf(U' ');
  if (!own || own->colourPictures || space.face != GlyphFace::Primary || space.glyph == 0) return;
  const PdfFonts::AdvanceSource advance = [&](quint32 glyph) {
    return glyphAdvanceOnFontThread(*own, glyph, PdfFonts::kUnitsPerEm);
  };
  const QList<quint32> spaces(n, space.glyph);
  const QList<QPointF> positions = run.positions.mid(0, n);
  const QStringList said =
      run.said.size() == run.glyphs.size() ? run.said.mid(0, n) : QStringList(n, QString());
  ensureClip();
  setFillColor(ink);
  pdf::op(ops_, "q");
  pdf::integer(ops_, kInvisible);
  pdf::op(ops_, "Tr");
  writeGlyphs(origin,
              GlyphsToWrite{faceOf(own), run.pixelSize(), run.horizontalScale(), false, false, false, spaces,
                            positions, said},
              advance, toDevice);
  pdf::op(ops_, "Q");
}

// Text the painter lays out itself (no run announced): laid out again
// through the public text layout, which names the font of every glyph,
// fallback fonts included. A stretched font is laid out unstretched and
// widened by the text matrix, as the font engine widens its outlines.
void PdfPaintEngine::drawLaidOutText(QPointF baseline, const QTextItem& item) {
  const QString text = item.text();
  if (text.isEmpty()) return;
  QFont font = item.font();
  double scale = 1.0;
  if (font.stretch() > 0 && font.stretch() != QFont::Unstretched) {
    scale = font.stretch() / 100.0;
    font.setStretch(QFont::Unstretched);
  }
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return;
  const QList<QGlyphRun> runs = layout.glyphRuns();
  qsizetype total = 0;
  for (const QGlyphRun& r : runs) total += r.glyphIndexes().size();
  const QStringList characters = charactersPerGlyph(text, total);
  qsizetype next = 0;
  for (const QGlyphRun& r : runs) {
    const QRawFont raw = r.rawFont();
    QList<QPointF> positions;
    for (const QPointF& p : r.positions()) positions.append(QPointF(p.x() * scale, p.y() - line.ascent()));
    const QStringList said = characters.mid(next, r.glyphIndexes().size());
    next += r.glyphIndexes().size();
    if (!drawsFromAFont(raw)) continue;
    // This thread's own font draws this text: the advances come from it.
    std::optional<QRawFont> em;
    const PdfFonts::AdvanceSource advance = [&](quint32 glyph) {
      if (!em) {
        em = raw;
        em->setPixelSize(PdfFonts::kUnitsPerEm);
      }
      return glyphAdvanceOf(*em, glyph);
    };
    const FontFace face = fontFaceOf(raw);
    writeGlyphRun(baseline,
                  GlyphsToWrite{fonts_.faceOf(face, tablesCopiedFrom(raw)), raw.pixelSize(), scale,
                                font.weight() >= kBoldWeight && !face.bold, font.italic() && !face.italic,
                                false, r.glyphIndexes(), positions, said},
                  advance, pen_.color(), transform_);
  }
}

PdfFonts::Slot PdfPaintEngine::slotOf(size_t face, quint32 glyph, const QString& characters, bool nominal,
                                      const PdfFonts::AdvanceSource& advance) {
  // A code, once given, stays: this page's writer asks the shared fonts
  // (and takes their lock) once per glyph it draws.
  const std::pair<quint64, QString> key{(quint64{face} << 32) | glyph, characters};
  if (auto it = slots_.constFind(key); it != slots_.constEnd()) return *it;
  const PdfFonts::Slot slot = fonts_.slotFor(face, glyph, characters, nominal, advance, document_);
  slots_.insert(key, slot);
  return slot;
}

void PdfPaintEngine::writeGlyphRun(QPointF origin, const GlyphsToWrite& run,
                                   const PdfFonts::AdvanceSource& advance, const QColor& ink,
                                   const QTransform& toDevice) {
  if (std::min(run.glyphs.size(), run.positions.size()) == 0 || run.pixelSize <= 0) return;
  ensureClip();
  setFillColor(ink);
  if (!run.syntheticBold) {
    writeGlyphs(origin, run, advance, toDevice);
    return;
  }
  // The outline stroked in the ink, half the widening on either side; the
  // graphics state the page has set is left as it was.
  pdf::op(ops_, "q");
  ops_ += fillColor_ + "RG\n";
  pdf::number(ops_, run.pixelSize * kSyntheticBoldStroke);
  pdf::op(ops_, "w");
  pdf::integer(ops_, kFillAndStroke);
  pdf::op(ops_, "Tr");
  writeGlyphs(origin, run, advance, toDevice);
  pdf::op(ops_, "Q");
}

void PdfPaintEngine::writeGlyphs(QPointF origin, const GlyphsToWrite& run,
                                 const PdfFonts::AdvanceSource& advance, const QTransform& toDevice) {
  const double size = run.pixelSize;
  const double scale = run.horizontalScale > 0 ? run.horizontalScale : 1.0;
  const QTransform slant = run.syntheticItalic ? QTransform(1, 0, kSyntheticSlant, 1, 0, 0) : QTransform();
  const qsizetype n = std::min(run.glyphs.size(), run.positions.size());
  pdf::op(ops_, "BT");
  int font = -1;
  bool arrayOpen = false, stringOpen = false;
  double penX = 0, baselineY = 0;
  auto closeString = [&] {
    if (stringOpen) ops_ += "> ";
    stringOpen = false;
  };
  auto closeArray = [&] {
    closeString();
    if (arrayOpen) ops_ += "] TJ\n";
    arrayOpen = false;
  };
  for (qsizetype i = 0; i < n; ++i) {
    const QString said = i < run.characters.size() ? run.characters[i] : QString();
    const PdfFonts::Slot slot = slotOf(run.face, run.glyphs[i], said, run.nominal, advance);
    const QPointF at = run.positions[i];
    if (slot.font != font) {
      closeArray();
      font = slot.font;
      pageFonts_.insert(font);
      ops_ += fonts_.resourceName(font) + ' ';
      pdf::number(ops_, size);
      ops_ += "Tf\n";
    }
    if (i == 0 || at.y() != baselineY) {
      closeArray();
      // Text space y up on a page whose device pixels run down.
      matrix(slant * QTransform(scale, 0, 0, -1, origin.x() + at.x(), origin.y() + at.y()) * toDevice);
      ops_ += "Tm\n";
      baselineY = at.y();
      penX = at.x();
    }
    if (!arrayOpen) {
      ops_ += '[';
      arrayOpen = true;
    }
    const double gap = at.x() - penX;
    if (std::fabs(gap) > 1e-6) {
      closeString();
      pdf::number(ops_, -gap * 1000.0 / (size * scale));
    }
    if (!stringOpen) {
      ops_ += '<';
      stringOpen = true;
    }
    hexCode(ops_, slot.code, slot.bytes);
    penX = at.x() + slot.advance * size / PdfFonts::kUnitsPerEm * scale;
  }
  closeArray();
  pdf::op(ops_, "ET");
}

}  // namespace qb::platform::gdi
