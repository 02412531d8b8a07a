#include "support/surface_probe.h"

#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <filesystem>
#include <fstream>

namespace qb::render::test {

using namespace platform::gdi;

RasterSurface whiteSurface(int32_t width, int32_t height, int depth) {
  RasterSurface surface;
  SurfaceOptions options;
  options.background = 0xFFFFFF;
  options.depth = depth;
  surface.create(width, height, options);
  return surface;
}

int countInk(const Dib& dib, Rgb background) {
  int n = 0;
  for (int y = 0; y < dib.height(); ++y)
    for (int x = 0; x < dib.width(); ++x)
      if (dib.colorAt(x, y) != background) ++n;
  return n;
}

std::string pngBytes(int width, int height, Rgb color, int dotsPerMetre) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(toQColor(color));
  if (dotsPerMetre > 0) {
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
  }
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return std::string(data.constData(), static_cast<size_t>(data.size()));
}

std::string writeTempFile(const std::string& name, const std::string& bytes) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qb_render_tests_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / name;
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

}  // namespace qb::render::test
