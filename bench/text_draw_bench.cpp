// Draws texts a character at a time, as the text renderers draw them, on
// the raster device (canvas, page images) and on the vector device (a PDF
// page), in a Chinese face and in a Latin face whose Chinese characters
// come from the fallback, at the face's own width and stretched, and prints
// the time per character: the fonts, their metrics and each character's
// glyph are looked up once, not per character drawn. Then what a page
// worker's start costs in text: the first text a new thread measures, in
// fonts the process already uses (found again per thread before fonts
// were shared).

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdi/fonts/gui_application.h"
#include "platform/gdi/raster/raster_dc.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"
#include "platform/text.h"

namespace gdi = qb::platform::gdi;

namespace {

constexpr int kRounds = 400;
constexpr int kNewThreads = 9;

// Draws `text` a character at a time along a line, `rounds` lines.
void drawLines(gdi::DeviceContext& dc, const std::string& text, int rounds) {
  for (int line = 0; line < rounds; ++line) {
    int32_t x = 10;
    const int32_t y = 10 + (line % 40) * 20;
    for (size_t i = 0; i < text.size();) {
      const size_t length = static_cast<unsigned char>(text[i]) >= 0x81 ? 2 : 1;
      const std::string one = text.substr(i, length);
      dc.textOut({x, y}, one);
      x += dc.textExtent(one).cx;
      i += length;
    }
  }
}

// The median time a new thread takes to measure `text` in each of `fonts`.
double microsecondsOnANewThread(const std::vector<gdi::FontRequest>& fonts, const std::string& text) {
  std::vector<double> times;
  for (int i = 0; i < kNewThreads; ++i) {
    std::thread worker([&] {
      const auto start = std::chrono::steady_clock::now();
      gdi::RasterDc dc = gdi::referenceScreenDc();
      for (const gdi::FontRequest& font : fonts) {
        dc.selectFont(font);
        dc.textExtent(text);
      }
      times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * 1e6);
    });
    worker.join();
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

double nanosecondsPerCharacter(const std::function<void()>& draw, long characters) {
  const auto start = std::chrono::steady_clock::now();
  draw();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return seconds / double(characters) * 1e9;
}

}  // namespace

int main() {
  // Text and painting need the application object; the benchmark shows no window.
  const auto application = gdi::makeWindowlessApplication();
  const std::string text = qb::platform::gbk("香蕉 Banana 橙子 西瓜 6901234567892 直骨");
  const long characters = long(qb::platform::toQString(text).size()) * kRounds;
  const struct {
    const char* face;
    int32_t width;
  } fonts[] = {{"宋体", 0}, {"Arial", 0}, {"Arial", 14}};
  std::vector<gdi::FontRequest> used;
  for (const auto& f : fonts) {
    gdi::FontRequest font;
    font.height = 18;
    font.width = f.width;
    font.faceName = qb::platform::gbk(f.face);
    used.push_back(font);

    auto dib = gdi::Dib::create(1200, 900, gdi::DibOptions{24, 0, 0});
    std::memset(dib->bits(), 0xFF, dib->imageByteSize());
    gdi::RasterDc raster(std::move(*dib));
    raster.selectFont(font);
    raster.setBkMode(gdi::BkMode::Transparent);
    const double onRaster = nanosecondsPerCharacter([&] { drawLines(raster, text, kRounds); }, characters);

    QTemporaryDir dir;
    gdi::PrintJobOptions options;
    options.printerName = gdi::kBuiltInPdfPrinter;
    options.outputFile = dir.filePath("text.pdf").toStdString();
    options.paperWidthTenthMm = 1000;
    options.paperHeightTenthMm = 800;
    options.dpi = 96;
    gdi::PrintJob job(options);
    if (!job.start()) return 1;
    job.dc()->selectFont(font);
    job.dc()->setBkMode(gdi::BkMode::Transparent);
    const double onVector = nanosecondsPerCharacter([&] { drawLines(*job.dc(), text, kRounds); }, characters);
    job.end();
    std::printf("%-6s width %2d: raster %8.0f ns per character, vector %8.0f ns per character\n", f.face,
                f.width, onRaster, onVector);
  }
  std::printf("first text on a new thread, in these 3 fonts: %8.0f us (median of %d threads)\n",
              microsecondsOnANewThread(used, text), kNewThreads);
  return 0;
}
