#include "render/text_fit.h"

#include <algorithm>

#include "platform/gbk_chars.h"
#include "platform/gdi/geometry/mapping.h"
#include "platform/numbers.h"
#include "platform/text_clusters.h"
#include "render/measuring_context.h"
#include "render/text_metrics.h"

namespace qb::render {

using platform::truncToInt;

namespace {

// The shares of a two-byte character, the widest a character takes.
constexpr size_t kWideShares = 2;

struct SizedFit {
  int32_t charWidth = 0;
  int32_t lineHeight = 0;
  bool fits = false;
};

// The text at point size `size`: its metrics, and whether it fits the box.
SizedFit measureAtSize(const TextFitRequest& r, double gap, int size) {
  MeasuringContext m;
  const int32_t height = -platform::gdi::mulDiv(size, 2540, 72);
  m.select(recordFromFace(r.font, r.face, 0, height));
  const platform::gdi::TextMetrics metrics = m.dc().textMetrics();
  // Measured at the width the fit gives the text, as it is drawn: the
  // face's own average draws the face as its natural width does, but the
  // fonts that draw what the face lacks at their own averages (a Latin
  // face's hanzi two of its widths wide).
  m.select(recordFromFace(r.font, r.face, metrics.aveCharWidth, height));
  const int32_t total = spacedWidthOn(m.dc(), r.text, gap, r.font.italic != 0);
  return {metrics.aveCharWidth, metrics.height + metrics.externalLeading, total <= r.boxWidth + 1e-7};
}

// The largest size below the font's at which the text fits, found by
// bisection (a text grows with its size): a few measures whatever the size,
// where stepping down one point at a time from a huge size would not end.
// The size-1 metrics stay when nothing fits.
TextFitResult shrinkToFit(const TextFitRequest& r, const TextFitState& in) {
  TextFitResult out;
  out.extraSpacing = in.extraSpacing;
  const double gap = static_cast<double>(r.letterSpacing) + in.extraSpacing;
  const int top = std::min(r.font.size, document::kLargestFontSize + 1) - 1;
  if (top >= 1) {
    SizedFit best = measureAtSize(r, gap, top);
    if (!best.fits && top > 1) {
      best = measureAtSize(r, gap, 1);
      int fitting = 1, tooLarge = top;
      while (best.fits && tooLarge - fitting > 1) {
        const int middle = fitting + (tooLarge - fitting) / 2;
        const SizedFit tried = measureAtSize(r, gap, middle);
        if (tried.fits) {
          fitting = middle;
          best = tried;
        } else {
          tooLarge = middle;
        }
      }
    }
    out.charWidth = best.charWidth;
    out.lineHeight = best.lineHeight;
  }
  out.offset = truncToInt((in.lineHeight - out.lineHeight) / 2.0);
  return out;
}

// The shares of the box a text's characters take: one for a one-byte
// character, two for any other. A character GBK cannot hold (four bytes
// in the model) is as wide as one it holds, not twice as wide. A letter
// with marks after it takes the letter's shares: the marks lie over it.
double boxShares(std::string_view text) {
  double shares = 0;
  size_t walked = 0;
  for (const std::string_view cluster : platform::splitClusters(text)) {
    const size_t length = platform::boundedCharacterLength(cluster, 0);
    shares += static_cast<double>(std::min<size_t>(length, kWideShares));
    walked += cluster.size();
  }
  // A lone lead byte at the end takes a share of its own.
  return walked < text.size() ? shares + 1 : shares;
}

// Narrows every share of the box and spreads the characters over it.
TextFitResult narrowToFit(const TextFitRequest& r, const TextFitState& in) {
  TextFitResult out{in.charWidth, in.lineHeight, 0, in.extraSpacing};
  const double shares = boxShares(r.text);
  if (shares == 0) return out;
  const double gap = static_cast<double>(r.letterSpacing) + in.extraSpacing;
  out.charWidth = truncToInt((r.boxWidth - (shares - 1) * gap) / shares);
  MeasuringContext m;
  m.select(recordFromFace(r.font, r.face, out.charWidth, in.lineHeight));
  out.extraSpacing = static_cast<float>(gapToFill(m.dc(), r.text, r.boxWidth, r.letterSpacing));
  return out;
}

}  // namespace

std::int32_t fitTextToBox(const TextFitRequest& request, TextFitState& state, TextFitCache* cache) {
  TextFitKey key{request.font,          request.face,       std::string(request.text), request.boxWidth,
                 request.letterSpacing, state.extraSpacing, state.lineHeight,          request.mode};
  const TextFitResult* found = cache ? cache->find(key) : nullptr;
  TextFitResult result;
  if (found != nullptr) {
    result = *found;
  } else {
    result = request.mode == kFitNarrow ? narrowToFit(request, state) : shrinkToFit(request, state);
    if (cache) cache->store(std::move(key), result);
  }
  state.charWidth = result.charWidth;
  state.lineHeight = result.lineHeight;
  state.extraSpacing = result.extraSpacing;
  return result.offset;
}

}  // namespace qb::render
