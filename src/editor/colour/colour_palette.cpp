#include "editor/colour/colour_palette.h"

#include <QPainter>

#include "document/colours.h"
#include "editor/dialogs/colour_dialog.h"

namespace qb::editor {
namespace {

constexpr std::int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

}  // namespace

const std::vector<PaletteSwatch>& paletteSwatches() {
  static const std::vector<PaletteSwatch> swatches = {
      {"透明", document::kNoColour}, {"黑色", rgb(0, 0, 0)},       {"藏青", rgb(0, 0, 128)},
      {"墨绿", rgb(0, 128, 0)},      {"深青", rgb(0, 128, 128)},   {"红褐", rgb(128, 0, 0)},
      {"紫红", rgb(128, 0, 128)},    {"褐绿", rgb(128, 128, 0)},   {"浅灰", rgb(192, 192, 192)},
      {"灰色", rgb(128, 128, 128)},  {"蓝色", rgb(0, 0, 255)},     {"绿色", rgb(0, 255, 0)},
      {"艳青", rgb(0, 255, 255)},    {"红色", rgb(255, 0, 0)},     {"品红", rgb(255, 0, 255)},
      {"黄色", rgb(255, 255, 0)},    {"白色", rgb(255, 255, 255)}, {"蓝灰", rgb(128, 128, 255)},
      {"藏蓝", rgb(88, 48, 224)},    {"嫩绿", rgb(128, 224, 0)},   {"青绿", rgb(0, 224, 128)},
      {"黄褐", rgb(192, 96, 0)},     {"粉红", rgb(255, 168, 255)}, {"嫩黄", rgb(216, 216, 0)},
      {"银白", rgb(236, 236, 236)},  {"紫色", rgb(144, 0, 255)},   {"天蓝", rgb(0, 136, 255)},
      {"灰绿", rgb(128, 160, 128)},  {"青蓝", rgb(0, 96, 192)},    {"橙黄", rgb(255, 128, 0)},
      {"桃红", rgb(255, 80, 128)},   {"芙红", rgb(255, 128, 192)}, {"深灰", rgb(96, 96, 96)}};
  return swatches;
}

int swatchAt(int x) { return x / kSwatchStep + 1; }

QImage drawColourPalette() {
  QImage strip(kSwatchCount * kSwatchStep, kSwatchSize, QImage::Format_RGB32);
  strip.fill(Qt::white);
  QPainter p(&strip);
  p.setPen(Qt::black);
  // Swatch 1, "透明": white with a diagonal cross.
  p.fillRect(0, 0, kSwatchSize, kSwatchSize, Qt::white);
  p.drawRect(0, 0, kSwatchSize - 1, kSwatchSize - 1);
  p.drawLine(0, 0, kSwatchSize - 1, kSwatchSize - 1);
  p.drawLine(0, kSwatchSize - 1, kSwatchSize - 1, 0);
  const auto& swatches = paletteSwatches();
  for (int n = 2; n <= kSwatchCount; ++n) {
    QRect box(kSwatchStep * (n - 1), 0, kSwatchSize, kSwatchSize);
    p.fillRect(box, windowsColour(swatches[size_t(n - 1)].colour));
    p.drawRect(box.adjusted(0, 0, -1, -1));
  }
  return strip;
}

void drawHoverFrame(QImage& strip, int n) {
  if (n < 1 || n > kSwatchCount) return;
  // The hollow rectangle (15n − 14, 1)–(15n − 3, 12), right and bottom edges exclusive.
  QRect frame(15 * n - 14, 1, 11, 11);
  for (int x = frame.left(); x <= frame.right(); ++x)
    for (int y : {frame.top(), frame.bottom()}) strip.setPixel(x, y, strip.pixel(x, y) ^ 0x00FFFFFF);
  for (int y = frame.top() + 1; y < frame.bottom(); ++y)
    for (int x : {frame.left(), frame.right()}) strip.setPixel(x, y, strip.pixel(x, y) ^ 0x00FFFFFF);
}

int PaletteHover::mouseMoved(QImage& strip, int x) {
  int n = swatchAt(x);
  if (n == hovered_) return 0;
  if (highlighted_ != 0 && highlighted_ != n) {
    // Leaving a swatch only removes its frame; the next move frames the new one.
    drawHoverFrame(strip, highlighted_);
    hovered_ = highlighted_ = 0;
    return 0;
  }
  hovered_ = highlighted_ = n;
  drawHoverFrame(strip, n);
  return n;
}

QImage drawColourWell(QSize size, std::int32_t colour) {
  QImage well(size.expandedTo(QSize(2, 2)), QImage::Format_RGB32);
  if (colour != document::kNoColour) {
    well.fill(windowsColour(colour));
    return well;
  }
  well.fill(Qt::white);
  QPainter p(&well);
  p.setPen(Qt::black);
  const int w = well.width(), h = well.height();
  p.drawLine(0, 0, w - 2, h - 2);
  p.drawLine(0, h - 2, w - 2, 0);
  return well;
}

void chooseFirstColour(const document::LabelDocument& document, std::int32_t colour,
                       const PaletteTargets& targets) {
  const bool nothingSelected = document.currentObject == 0 && document.selection.empty();
  if (colour != document::kNoColour && nothingSelected) {
    if (targets.setLabelBackground) targets.setLabelBackground(colour);
    return;
  }
  if (targets.applyPaletteColour) targets.applyPaletteColour(colour, std::nullopt);
}

void chooseSecondColour(std::int32_t colour, const PaletteTargets& targets) {
  if (targets.applyPaletteColour) targets.applyPaletteColour(std::nullopt, colour);
}

std::vector<std::uint32_t> randomCustomColours(std::mt19937& random) {
  std::uniform_int_distribution<int> component(0, 255);
  std::vector<std::uint32_t> colours(16);
  for (std::uint32_t& c : colours) {
    int r = component(random), g = component(random), b = component(random);
    c = std::uint32_t(r + 256 * g + 65536 * b);
  }
  return colours;
}

}  // namespace qb::editor
