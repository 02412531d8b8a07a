#include "render/text_object_line.h"

#include <algorithm>
#include <cmath>

#include "platform/gbk_chars.h"
#include "platform/text_clusters.h"
#include "render/text_area.h"
#include "render/text_fit.h"
#include "render/text_metrics.h"
#include "text/character_grouping.h"

namespace qb::render {

TextObjectFont textObjectFont(const document::TextSettings& settings) {
  TextObjectFont f;
  f.font = settings.font;
  if (settings.fontSize > 0.0f) f.font.size = static_cast<std::int32_t>(std::lround(settings.fontSize));
  f.font.escapement = 0;
  f.face = settings.faceDetails;
  f.charWidth = settings.characterWidth;
  f.lineHeight = settings.lineHeight;
  const bool noFace = f.face.faceName.empty() || f.face.faceName[0] == '\0';
  if (f.lineHeight == 0 || noFace) {
    const FontMetricsResult natural = measureFontMetrics(f.font.size, f.font);
    if (f.lineHeight == 0) f.lineHeight = natural.lineHeight;
    if (noFace) f.face = natural.face;
  }
  return f;
}

std::string groupedText(const document::TextSettings& settings, const std::string& text) {
  if (settings.groupingOn == 0) return text;
  std::string separator = settings.groupSeparator;
  return text::applyCharacterGrouping(text, settings.groupRule, separator);
}

std::string displayedText(const document::TextSettings& settings, const std::string& text) {
  const std::string grouped = groupedText(settings, text);
  return settings.rightToLeft != 0 ? reverseCharactersPerLine(grouped) : grouped;
}

namespace {

// Line breaks, tabs and the other control characters take no room on the
// line: a field of a thousand line breaks before its text is a short line.
bool takesRoom(std::string_view text, std::size_t at) { return static_cast<unsigned char>(text[at]) >= 0x20; }

int charactersTakingRoom(std::string_view text) {
  int n = 0;
  for (std::size_t at = 0; at < text.size(); at += platform::boundedCharacterLength(text, at))
    n += takesRoom(text, at) ? 1 : 0;
  return n;
}

// The part of the text from its `first`-th character that takes room (from
// 1) that holds `n` such characters, with the control characters among them.
std::string charactersFrom(std::string_view text, int first, int n) {
  std::size_t begin = text.size(), end = text.size();
  int seen = 0;
  for (std::size_t at = 0; at < text.size(); at += platform::boundedCharacterLength(text, at)) {
    if (!takesRoom(text, at)) continue;
    ++seen;
    if (seen == first) begin = first == 1 ? 0 : at;
    if (seen == first + n) {
      end = at;
      break;
    }
  }
  return std::string(text.substr(begin, end - begin));
}

}  // namespace

std::string displayedText(const document::TextSettings& settings, const std::string& text,
                          const platform::gdi::DeviceCaps& device) {
  // Every character that takes room takes a dot at least: more of them than
  // the device has dots across never show, and are not laid out.
  const int shown = std::max(device.horzRes, device.vertRes);
  // A device that gives no extent is not cut at one.
  if (shown <= 0 || text.size() <= static_cast<size_t>(shown)) return displayedText(settings, text);
  const int characters = charactersTakingRoom(text);
  if (characters <= shown) return displayedText(settings, text);
  int first = 1;  // left aligned and spread: the start shows
  if (settings.printAlignment == 1) first = (characters - shown) / 2 + 1;
  if (settings.printAlignment == 2) first = characters - shown + 1;
  return displayedText(settings, charactersFrom(text, first, shown));
}

float letterSpacingOf(const document::TextSettings& settings) {
  return settings.printAlignment == kAreaDistributed ? 0.0f : settings.letterSpacing * 100;
}

std::int32_t fitTextObjectFont(const document::TextSettings& settings, std::string_view text,
                               TextObjectFont& font, float& extraSpacing, TextFitCache* fits) {
  const TextFitRequest request{text,      std::trunc(settings.areaWidth), font.font,
                               font.face, letterSpacingOf(settings),      settings.widthLock};
  TextFitState state{extraSpacing, font.charWidth, font.lineHeight};
  const std::int32_t offset = fitTextToBox(request, state, fits);
  font.charWidth = state.charWidth;
  font.lineHeight = state.lineHeight;
  extraSpacing = state.extraSpacing;
  return offset;
}

TextLineRequest textLineRequest(const document::TextSettings& settings, std::string_view text,
                                const TextObjectFont& font, double width, double area, double boxLength) {
  TextLineRequest r;
  r.rotation = settings.rotation;
  r.alignment = settings.printAlignment;
  r.widthLock = settings.widthLock;
  r.width = width;
  r.area = area;
  // Only distribution steps over them; a font that joins letters (lam-alef)
  // sets fewer clusters than the text has.
  r.characters = settings.printAlignment == kAreaDistributed
                     ? countSetClusters(font.font, text, font.charWidth, font.lineHeight, font.face)
                     : platform::countClusters(text);
  r.bytes = text.size();
  r.boxLength = boxLength;
  return r;
}

}  // namespace qb::render
