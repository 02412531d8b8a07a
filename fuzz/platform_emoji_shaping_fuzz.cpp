// Emoji sequences through the shaping step and the font fallback every
// output draws from: a text made of the pieces emoji sequences are built
// of (bases, skin-tone modifiers, joiners, presentation selectors,
// keycaps, tags, regional indicators) among letters, marks, hanzi and
// Arabic, one piece a byte, or any UTF-8 text when the first byte's top
// bit is set; shaped in a Chinese and a Latin face at a size the first
// byte picks, each colour glyph's picture decoded. Besides not crashing,
// hanging or growing out of proportion, the clusters cover the text once,
// every glyph lies within its cluster's glyphs, and the width is the sum
// of the advances.
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gdi/fonts/device_font.h"
#include "platform/gdi/fonts/glyph_painting.h"
#include "platform/gdi/fonts/glyph_runs.h"
#include "platform/gdi/fonts/text_shaping.h"
#include "platform/text.h"
#include "windowless_application.h"

namespace {

namespace gdi = qb::platform::gdi;

// The pieces a byte picks from: what emoji sequences are made of, and the
// text they stand among.
constexpr char32_t kPieces[] = {
    0x1F44D, 0x1F468, 0x1F469, 0x1F467, 0x1F466, 0x1F3FB, 0x1F3FC, 0x1F3FD, 0x1F3FE, 0x1F3FF,  // bases, tones
    0x200D,  0xFE0F,  0xFE0E,  0x20E3,  U'1',    U'#',    U'*',              // joiner, keycaps
    0x1F1E8, 0x1F1F3, 0x1F1FA, 0x1F1F8,                                      // flags
    0x1F3F4, 0xE0067, 0xE0062, 0xE0065, 0xE006E, 0xE007F,                    // tag sequences
    0x2764,  0x1F4BB, 0x1F525, 0x1F9D1, 0x1F91D, 0x2640,  0x2642,  0x1F308,  // ZWJ parts
    U'a',    U'Q',    U' ',    0x0301,  0x0308,  0x4E2D,  0x6587,  0x0627,  0x0644,  0x0915,  0x094D,
};
constexpr std::size_t kPieceCount = sizeof kPieces / sizeof kPieces[0];
const char* const kFaces[] = {"宋体", "Arial"};
// Ems a first byte may pick, in device pixels.
constexpr int kEms[] = {12, 33, 96};

QString textOf(std::string_view bytes, bool raw) {
  if (raw) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  std::u32string points;
  points.reserve(bytes.size());
  for (const char b : bytes) points.push_back(kPieces[static_cast<unsigned char>(b) % kPieceCount]);
  return QString::fromUcs4(points.data(), static_cast<qsizetype>(points.size()));
}

void expectSound(const gdi::ShapedText& shaped, const QString& text) {
  std::vector<std::pair<qsizetype, qsizetype>> covered;
  int64_t width = 0;
  for (const gdi::ShapedCluster& c : shaped.clusters) {
    if (c.length <= 0 || c.start < 0 || c.start + c.length > text.size()) __builtin_trap();
    if (uint64_t{c.first} + c.count > shaped.glyphs.size()) __builtin_trap();
    covered.emplace_back(c.start, c.length);
    width += c.advance;
  }
  if (width != shaped.width) __builtin_trap();
  std::sort(covered.begin(), covered.end());
  qsizetype next = 0;
  for (const auto& [start, length] : covered) {
    if (start != next) __builtin_trap();
    next = start + length;
  }
  if (next != text.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  qb::fuzz::needGuiApplication();
  const auto first = static_cast<unsigned char>(data[0]);
  const QString text =
      textOf(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), first & 0x80);
  for (const char* face : kFaces) {
    gdi::FontRequest request;
    request.height = -kEms[first % std::size(kEms)];
    request.faceName = qb::platform::gbk(face);
    const std::shared_ptr<const gdi::DeviceFont> font = gdi::resolveDeviceFont(request, gdi::Mapping());
    const std::shared_ptr<const gdi::ShapedText> shaped = gdi::shapeText(*font, text);
    expectSound(*shaped, text);
    for (const gdi::TextGlyphRun& run :
         gdi::glyphRunsOf(font, text, QPointF(0, 0), font->metrics().ascent, 1)) {
      if (run.glyphs.size() != run.positions.size()) __builtin_trap();
      const auto& fontFace = run.fontFace();
      if (!fontFace || !fontFace->colourPictures) continue;
      for (const quint32 glyph : run.glyphs) (void)gdi::glyphPictureOf(run, glyph);
    }
  }
  return 0;
}
