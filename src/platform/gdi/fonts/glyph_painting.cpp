#include "platform/gdi/fonts/glyph_painting.h"

#include <hb-ot.h>

#include <QGlyphRun>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/gdi/fonts/font_synthesis.h"
#include "platform/gdi/fonts/harfbuzz_fonts.h"
#include "platform/gdi/fonts/hb_handles.h"

namespace qb::platform::gdi {
namespace {

// A colour face's glyphs, each its picture in its box.
void paintPictures(QPainter& painter, QPointF origin, const TextGlyphRun& run) {
  const qsizetype n = std::min(run.glyphs.size(), run.positions.size());
  for (qsizetype i = 0; i < n; ++i) {
    const GlyphPicture picture = glyphPictureOf(run, run.glyphs[i]);
    if (picture.image.isNull()) continue;
    painter.drawImage(picture.box.translated(origin + run.positions[i]), picture.image);
  }
}

}  // namespace

namespace {

// The picture as the face holds it (a PNG), decoded.
GlyphPicture decodedPicture(const TextGlyphRun& run, uint32_t glyph) {
  const std::shared_ptr<const FontFace>& face = run.fontFace();
  hb_font_t* font = face ? harfBuzzFontOf(*face) : nullptr;
  if (font == nullptr) return {};
  const hb::Blob png(hb_ot_color_glyph_reference_png(font, glyph));
  unsigned length = 0;
  const char* data = hb_blob_get_data(png.get(), &length);
  hb_glyph_extents_t e{};
  if (data == nullptr || length == 0 || !hb_font_get_glyph_extents(font, glyph, &e)) return {};
  GlyphPicture picture;
  if (!picture.image.loadFromData(reinterpret_cast<const uchar*>(data), int(length), "PNG")) return {};
  const double factor = run.pixelSize() / unitsPerEmOf(font), along = factor * run.horizontalScale();
  picture.box = QRectF(e.x_bearing * along, -e.y_bearing * factor, e.width * along, -e.height * factor);
  return picture;
}

// The pictures decoded last: a text of a thousand thumbs-ups (or of a
// hundred thousand skin tones) decodes each picture once, not once per
// character. Each keeps its face, so that no other face takes its address.
struct PictureMemo {
  using Key = std::tuple<const FontFace*, uint32_t, double, double>;
  struct Kept {
    std::shared_ptr<const FontFace> face;
    GlyphPicture picture;
  };
  std::mutex lock;
  std::map<Key, Kept> pictures;
  static constexpr size_t kMostKept = 512;
};

}  // namespace

GlyphPicture glyphPictureOf(const TextGlyphRun& run, uint32_t glyph) {
  static PictureMemo* const memo = new PictureMemo;  // threads may draw until the process ends
  const PictureMemo::Key key{run.fontFace().get(), glyph, run.pixelSize(), run.horizontalScale()};
  {
    const std::lock_guard<std::mutex> held(memo->lock);
    if (const auto it = memo->pictures.find(key); it != memo->pictures.end()) return it->second.picture;
  }
  GlyphPicture picture = decodedPicture(run, glyph);
  const std::lock_guard<std::mutex> held(memo->lock);
  if (memo->pictures.size() >= PictureMemo::kMostKept) memo->pictures.clear();
  memo->pictures.emplace(key, PictureMemo::Kept{run.fontFace(), picture});
  return picture;
}

void paintGlyphRun(QPainter& painter, QPointF origin, const TextGlyphRun& glyphs, QPainter* pictures) {
  if (const auto& face = glyphs.fontFace(); face && face->colourPictures) {
    paintPictures(pictures ? *pictures : painter, origin, glyphs);
    return;
  }
  const double scale = glyphs.horizontalScale();
  const QRawFont raw = glyphs.rawFont();
  if (const auto& face = glyphs.fontFace(); face && (face->synthesis.bold || face->synthesis.italic)) {
    // Made bold or italic: the outlines the page writers take.
    QPainterPath outlines;
    for (qsizetype i = 0; i < std::min(glyphs.glyphs.size(), glyphs.positions.size()); ++i) {
      QTransform place = QTransform::fromScale(scale, 1.0);
      place *= QTransform::fromTranslate(origin.x() + glyphs.positions[i].x(),
                                         origin.y() + glyphs.positions[i].y());
      outlines.addPath(place.map(
          synthesisedOutline(raw.pathForGlyph(glyphs.glyphs[i]), face->synthesis, raw.pixelSize())));
    }
    painter.fillPath(outlines, painter.pen().color());
    return;
  }
  QGlyphRun run;
  run.setRawFont(raw);
  run.setGlyphIndexes(glyphs.glyphs);
  if (scale == 1.0) {
    run.setPositions(glyphs.positions);
    painter.drawGlyphRun(origin, run);
    return;
  }
  // A stretched font: the glyphs at their own width, scaled about their
  // positions.
  QList<QPointF> positions;
  positions.reserve(glyphs.positions.size());
  for (const QPointF& p : glyphs.positions)
    positions.append(QPointF((origin.x() + p.x()) / scale, origin.y() + p.y()));
  run.setPositions(positions);
  const QTransform kept = painter.transform();
  painter.setTransform(QTransform::fromScale(scale, 1.0), true);
  painter.drawGlyphRun(QPointF(0, 0), run);
  painter.setTransform(kept);
}

}  // namespace qb::platform::gdi
