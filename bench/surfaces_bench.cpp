// Times the page-sized work of the raster surface at 600 dpi: a diagonal
// and a horizontal gradient over an A4 page, and the page as BMP data.
#include <cstdio>

#include "bench_support.h"
#include "platform/gdi/gui_application.h"
#include "render/raster_surface.h"

using qb::bench::milliseconds;

int main() {
  // Text and painting need the application object; the benchmark shows no window.
  const auto application = qb::platform::gdi::makeWindowlessApplication();
  using qb::render::RasterSurface;
  constexpr int kWidth = 4960, kHeight = 7016;  // A4 at 600 dpi
  RasterSurface page;
  qb::render::SurfaceOptions options;
  options.background = 0xFFFFFF;
  options.dpiX = options.dpiY = 600;
  page.create(kWidth, kHeight, options);
  const qb::render::Rgb stops[] = {0x0000FF, 0x00FF00, 0xFF0000};
  const double diagonal = milliseconds([&] { page.gradientFill(0, 0, kWidth, kHeight, 3, stops); });
  const double horizontal = milliseconds([&] { page.gradientFill(0, 0, kWidth, kHeight, 2, stops); });
  qb::render::Bytes bmp;
  const double encode = milliseconds([&] { page.encodeBmp(bmp, {std::nullopt, std::nullopt, 600, 600}); });
  std::printf("A4 at 600 dpi: diagonal gradient %.0f ms, horizontal %.0f ms, BMP data %.0f ms (%zu bytes)\n",
              diagonal, horizontal, encode, bmp.size());
  return 0;
}
