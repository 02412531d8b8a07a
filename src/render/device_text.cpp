#include "render/device_text.h"

#include <algorithm>

#include "platform/gbk_chars.h"
#include "platform/numbers.h"
#include "platform/text_clusters.h"
#include "render/barcode/multicolour.h"
#include "render/barcode/symbol_frame.h"
#include "render/text_metrics.h"

namespace qb::render {

namespace gdi = platform::gdi;
using platform::truncToInt;

namespace {

// True when logical y grows upward on the device (the metric map modes).
bool yUp(const gdi::DeviceContext& dc) { return dc.lpToDp({0, 1000}).y < dc.lpToDp({0, 0}).y; }

}  // namespace

std::vector<int> clusterPlaces(const std::vector<gdi::TextCluster>& clusters) {
  const std::vector<size_t> starts = clusterStartsOf(clusters);
  std::vector<int> places;
  for (const gdi::TextCluster& c : clusters)
    places.push_back(int(std::lower_bound(starts.begin(), starts.end(), c.offset) - starts.begin()) + 1);
  return places;
}

gdi::TextOutOptions characterPlaces(const gdi::DeviceContext& dc, const CharacterRun& run,
                                    gdi::Point origin) {
  // An escapement counts counter-clockwise as seen, so "up the page" is
  // +y on a y-up context and -y on a y-down one.
  const double up = yUp(dc) ? 1.0 : -1.0;
  // The clusters as the device sets the whole text (a script's letters
  // keep their joins), placed one by one; each takes the colour of its
  // place in the text.
  const std::vector<gdi::TextCluster> clusters = dc.textClusters(run.text);
  const std::vector<int> places = clusterPlaces(clusters);
  gdi::TextOutOptions options;
  double x = origin.x, y = origin.y;
  for (size_t i = 0; i < clusters.size(); ++i) {
    options.clusterOrigins.push_back({truncToInt(x), truncToInt(y)});
    options.clusterColours.push_back(
        pickCharacterColor(run.multiColour, run.firstPlace + places[i], run.defaultColor));
    const double d = clusters[i].extent + run.letterSpacing + run.extraSpacing;
    switch (run.escapement) {
      case 0:
        x = truncToInt(x + d);
        break;
      case 1800:
        x = truncToInt(x - d);
        break;
      case 900:
        y = truncToInt(y + up * d);
        break;
      default:
        y = truncToInt(y - up * d);
        break;
    }
  }
  return options;
}

void writeCharacters(gdi::DeviceContext& dc, const CharacterRun& run, gdi::Point origin) {
  const gdi::TextOutOptions options = characterPlaces(dc, run, origin);
  if (options.clusterOrigins.empty()) return;
  dc.textOut(origin, run.text, options);
  // The text colour stays the last character's.
  dc.setTextColor(options.clusterColours.back());
}

void drawTextOnDc(gdi::DeviceContext& dc, const DeviceTextRequest& r, gdi::Point origin) {
  if (r.text.empty()) return;
  const gdi::FontRequest previous = dc.selectFont(recordFromFace(r.font, r.face, r.charWidth, r.lineHeight));
  dc.setBkMode(gdi::BkMode::Transparent);
  writeCharacters(dc,
                  {r.text, r.defaultColor, r.letterSpacing, r.extraSpacing, r.multiColour, r.font.escapement},
                  origin);
  dc.selectFont(previous);
}

std::int32_t escapementForRotation(int rotation, std::int32_t stored) {
  const bool quarterTurn = rotation == 0 || rotation == 90 || rotation == 180 || rotation == 270;
  return quarterTurn ? escapementFor(rotation) : stored;
}

}  // namespace qb::render
