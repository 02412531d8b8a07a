// Measures fields of 5,000 to 40,000 characters (ASCII and Chinese mixed)
// the way a text object is measured for every label, and prints the time per
// field: linear measuring keeps the time per character the same at every
// length.

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/gbk_chars.h"
#include "platform/gdi/fonts/gui_application.h"
#include "platform/text.h"
#include "render/text_metrics.h"

int main() {
  // Text and painting need the application object; the benchmark shows no window.
  const auto application = qb::platform::gdi::makeWindowlessApplication();
  using namespace qb;
  document::FontSpec font;
  const render::FontMetricsResult metrics = render::measureFontMetrics(12, font);
  const std::string piece = "QB-" + platform::gbk("中文") + "7 ";
  for (const int characters : {5000, 10000, 20000, 40000}) {
    std::string field;
    while (platform::countCharacters(field) < characters) field += piece;
    const int rounds = 5;
    std::int64_t total = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i)
      total += render::measureTextWidth(font, field, 0, 423, 3, metrics.face, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%6d characters: %8.2f ms per field, %6.1f ns per character (width %lld)\n", characters,
                seconds / rounds * 1000, seconds / rounds / characters * 1e9,
                static_cast<long long>(total / rounds));
  }
  return 0;
}
