// Linear barcodes of several objects drawn with their text on several threads
// at once, each on a surface of its own, come out pixel for pixel as they do
// drawn alone: the renderer keeps the multicolour settings that colour its
// text to itself instead of in a process-wide value another drawing could
// change.

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <thread>
#include <vector>

#include "document/multi_colour_settings.h"
#include "support/raster_barcode_image.h"
#include "support/sample_codes.h"

namespace qb::render {
namespace {

struct DrawCase {
  barcode::Symbology symbology;
  std::string data;
  int rotation;
  int colourSeed;  // each object's text takes a colour of its own
};

const DrawCase kCases[] = {
    {barcode::Symbology::Code128Auto, "Threads 128", 0, 1},
    {barcode::Symbology::Ean13, "400638133393", 0, 2},
    {barcode::Symbology::Code39, "CODE39", 90, 3},
    {barcode::Symbology::Itf14, "1540014128876", 0, 4},
    {barcode::Symbology::Codabar, "A1234B", 180, 5},
    {barcode::Symbology::UpcA, "03600029145", 0, 6},
    {barcode::Symbology::Code93, "CODE 93", 270, 7},
    {barcode::Symbology::Telepen, "98765AB", 0, 8},
};

QImage drawnAlone(const DrawCase& c) {
  document::BarcodeSettings b = test::sampleBarcode(barcode::storedCode(c.symbology), c.data, c.rotation);
  b.multiColour.enabled = 1;
  b.multiColour.colours = {static_cast<std::int32_t>(c.colourSeed * 0x1F0F07)};
  b.multiColour.range = document::kAllCharactersRange;
  return test::rasterBarcodeImage(b, 300, 20);
}

TEST(ConcurrentDrawing, LinearBarcodesMatchTheirSingleThreadPixels) {
  std::vector<QImage> alone;
  for (const DrawCase& c : kCases) {
    alone.push_back(drawnAlone(c));
    ASSERT_FALSE(alone.back().isNull()) << c.symbology;
  }

  constexpr int kThreads = 6;
  constexpr int kRounds = 3;
  constexpr size_t kCount = std::size(kCases);
  std::vector<std::vector<int>> mismatches(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (size_t n = 0; n < kCount * kRounds; ++n) {
        const size_t i = (n + static_cast<size_t>(t)) % kCount;
        if (drawnAlone(kCases[i]) != alone[i])
          mismatches[static_cast<size_t>(t)].push_back(barcode::storedCode(kCases[i].symbology));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t)
    EXPECT_TRUE(mismatches[static_cast<size_t>(t)].empty())
        << "thread " << t << " first differs at symbology " << mismatches[static_cast<size_t>(t)].front();
}

}  // namespace
}  // namespace qb::render
