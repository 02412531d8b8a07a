#include "render/barcode/linear_target.h"

#include "platform/gbk_chars.h"

namespace qb::render {

namespace gdi = platform::gdi;

std::vector<gdi::TextCluster> LinearTarget::textClusters(std::string_view gbk) {
  // Model characters: a byte of 0x80 or above starts a character of two
  // bytes (or four, GB18030's form of what GBK cannot hold).
  std::vector<gdi::TextCluster> out;
  for (size_t i = 0; i < gbk.size();) {
    const size_t n =
        static_cast<unsigned char>(gbk[i]) >= 0x80 ? platform::boundedCharacterLength(gbk, i) : 1;
    out.push_back({i, n, textWidth(gbk.substr(i, n))});
    i += n;
  }
  return out;
}

void LinearTarget::writeClusters(std::string_view gbk, const gdi::TextOutOptions& placed) {
  const std::vector<gdi::TextCluster> clusters = textClusters(gbk);
  for (size_t i = 0; i < clusters.size() && i < placed.clusterOrigins.size(); ++i) {
    if (i < placed.clusterColours.size()) setTextColor(placed.clusterColours[i]);
    writeText(placed.clusterOrigins[i].x, placed.clusterOrigins[i].y,
              gbk.substr(clusters[i].offset, clusters[i].length));
  }
}

}  // namespace qb::render
