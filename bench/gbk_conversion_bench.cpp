// GBK to Unicode a character at a time, as text is drawn and measured
// (every character of a line converted on its own for its glyph and again
// for its advance), and a whole line at once: the program's converter
// against a conversion that opens and closes an iconv converter for every
// text, the way the program converted before. Five alternating rounds, the
// fastest of each side counted.
#include <iconv.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/gbk_chars.h"
#include "platform/text.h"

namespace {

// A fresh converter per text, output to UTF-16.
std::u16string openedPerText(std::string_view gbk) {
  iconv_t cd = iconv_open("UTF-16LE", "GBK");
  std::u16string out(gbk.size() + 1, u'\0');
  char* src = const_cast<char*>(gbk.data());
  char* dst = reinterpret_cast<char*>(out.data());
  size_t srcLeft = gbk.size(), dstLeft = out.size() * sizeof(char16_t);
  iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  out.resize(out.size() - dstLeft / sizeof(char16_t));
  return out;
}

template <class Convert>
double nanosecondsPerCharacter(const std::vector<std::string_view>& characters, int rounds, Convert convert) {
  size_t sink = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r)
    for (std::string_view c : characters) sink += convert(c).size();
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  return sink == 0 ? 0
                   : elapsed.count() / (static_cast<double>(rounds) * static_cast<double>(characters.size()));
}

}  // namespace

int main() {
  using qb::platform::gbk;
  const std::string line = gbk("品名：") + "A-" + gbk("中文标签") + " 0012345 " + gbk("￥12.50 规格 60×40");
  const std::vector<std::string_view> characters = qb::platform::splitCharacters(line);
  const std::vector<std::string_view> whole = {line};
  constexpr int kRounds = 20000;
  double ownEach = 1e300, peerEach = 1e300, ownWhole = 1e300, peerWhole = 1e300;
  for (int round = 0; round < 5; ++round) {
    ownEach = std::min(ownEach, nanosecondsPerCharacter(characters, kRounds, qb::platform::gbkToUtf16));
    peerEach = std::min(peerEach, nanosecondsPerCharacter(characters, kRounds, openedPerText));
    ownWhole = std::min(ownWhole, nanosecondsPerCharacter(whole, kRounds, qb::platform::gbkToUtf16) /
                                      static_cast<double>(characters.size()));
    peerWhole = std::min(peerWhole, nanosecondsPerCharacter(whole, kRounds, openedPerText) /
                                        static_cast<double>(characters.size()));
  }
  std::printf("GBK -> UTF-16, %zu characters (%zu bytes), ns per character:\n", characters.size(),
              line.size());
  std::printf("%-28s %12s %24s %8s\n", "", "Quilbar", "iconv opened per text", "ratio");
  std::printf("%-28s %12.1f %24.1f %8.1f\n", "a character at a time", ownEach, peerEach, peerEach / ownEach);
  std::printf("%-28s %12.1f %24.1f %8.1f\n", "the whole line", ownWhole, peerWhole, peerWhole / ownWhole);
  return 0;
}
