#include "render/text_fit.h"

#include "platform/gdi/mapping.h"
#include "platform/numbers.h"
#include "render/measuring_context.h"
#include "render/text_metrics.h"

namespace qb::render {

using platform::truncToInt;

namespace {

// Steps the size down from one below the font's until the text fits; the
// size-1 metrics stay when nothing fits.
TextFitResult shrinkToFit(const TextFitRequest& r, const TextFitState& in) {
  TextFitResult out;
  out.extraSpacing = in.extraSpacing;
  MeasuringContext m;
  const double gap = static_cast<double>(r.letterSpacing) + in.extraSpacing;
  for (int size = r.font.size - 1; size >= 1; --size) {
    m.select(recordFromFace(r.font, r.face, 0, -platform::gdi::mulDiv(size, 2540, 72)));
    const platform::gdi::TextMetrics metrics = m.dc().textMetrics();
    out.charWidth = metrics.aveCharWidth;
    out.lineHeight = metrics.height + metrics.externalLeading;
    const int32_t total = spacedWidthOn(m.dc(), r.text, gap, r.font.italic != 0);
    if (total <= r.boxWidth + 1e-7) break;
  }
  out.offset = truncToInt((in.lineHeight - out.lineHeight) / 2.0);
  return out;
}

// Narrows every byte's share of the box and spreads the characters over it.
TextFitResult narrowToFit(const TextFitRequest& r, const TextFitState& in) {
  TextFitResult out{in.charWidth, in.lineHeight, 0, in.extraSpacing};
  const double bytes = static_cast<double>(r.text.size());
  if (bytes == 0) return out;
  const double gap = static_cast<double>(r.letterSpacing) + in.extraSpacing;
  out.charWidth = truncToInt((r.boxWidth - (bytes - 1) * gap) / bytes);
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
