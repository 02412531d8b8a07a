// Text of the page writer: each glyph shown by the code its Type 3 font
// gives the glyph and the characters it drew, at the position the run
// gives it (the difference to the glyph's own advance as a TJ
// displacement, so that readers see the words as they are spaced).

#include <QTextItem>
#include <QTextLayout>
#include <cmath>
#include <optional>

#include "platform/gdi/font_engines.h"
#include "platform/gdi/pdf_paint_engine.h"
#include "platform/gdi/pdf_syntax.h"

namespace qb::platform::gdi {
namespace {

void hexCode(std::string& out, uint8_t code) {
  static const char digits[] = "0123456789ABCDEF";
  out += digits[code >> 4];
  out += digits[code & 0xF];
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

}  // namespace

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

void PdfPaintEngine::writeRun(QPointF origin, const TextGlyphRun& run, const QColor& ink,
                              const QTransform& toDevice) {
  const std::shared_ptr<const FontFace>& face = run.fontFace();
  if (!face) return;
  // Outlines of glyphs met first come from the font thread, which keeps
  // the face's engine.
  const PdfType3Fonts::OutlineSource outline = [&](quint32 glyph) {
    return glyphOutlineOnFontThread(*face, glyph, PdfType3Fonts::kUnitsPerEm);
  };
  writeGlyphRun(origin,
                GlyphsToWrite{faceOf(face), run.pixelSize(), run.horizontalScale(), run.glyphs, run.positions,
                              charactersPerGlyph(run.characters, run.glyphs.size())},
                outline, ink, toDevice);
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
    // This thread's own font draws this text: the outlines come from it.
    std::optional<QRawFont> em;
    const PdfType3Fonts::OutlineSource outline = [&](quint32 glyph) {
      if (!em) {
        em = raw;
        em->setPixelSize(PdfType3Fonts::kUnitsPerEm);
      }
      return glyphOutlineOf(*em, glyph);
    };
    writeGlyphRun(baseline,
                  GlyphsToWrite{fonts_.faceOf(fontFaceOf(raw)), raw.pixelSize(), scale, r.glyphIndexes(),
                                positions, said},
                  outline, pen_.color(), transform_);
  }
}

PdfType3Fonts::Slot PdfPaintEngine::slotOf(size_t face, quint32 glyph, const QString& characters,
                                           const PdfType3Fonts::OutlineSource& outline) {
  // A code, once given, stays: this page's writer asks the shared fonts
  // (and takes their lock) once per glyph it draws.
  const std::pair<quint64, QString> key{(quint64{face} << 32) | glyph, characters};
  if (auto it = slots_.constFind(key); it != slots_.constEnd()) return *it;
  const PdfType3Fonts::Slot slot = fonts_.slotFor(face, glyph, characters, outline, document_);
  slots_.insert(key, slot);
  return slot;
}

void PdfPaintEngine::writeGlyphRun(QPointF origin, const GlyphsToWrite& run,
                                   const PdfType3Fonts::OutlineSource& outline, const QColor& ink,
                                   const QTransform& toDevice) {
  const double size = run.pixelSize;
  const double scale = run.horizontalScale > 0 ? run.horizontalScale : 1.0;
  const qsizetype n = std::min(run.glyphs.size(), run.positions.size());
  if (n == 0 || size <= 0) return;
  ensureClip();
  setFillColor(ink);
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
    const PdfType3Fonts::Slot slot = slotOf(run.face, run.glyphs[i], said, outline);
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
      matrix(QTransform(scale, 0, 0, -1, origin.x() + at.x(), origin.y() + at.y()) * toDevice);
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
    hexCode(ops_, slot.code);
    penX = at.x() + slot.advance * size / PdfType3Fonts::kUnitsPerEm * scale;
  }
  closeArray();
  pdf::op(ops_, "ET");
}

}  // namespace qb::platform::gdi
