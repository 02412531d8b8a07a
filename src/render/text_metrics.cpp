#include "render/text_metrics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/fonts/font_families.h"
#include "platform/numbers.h"
#include "platform/text_clusters.h"
#include "render/measuring_context.h"

namespace qb::render {

using namespace platform::gdi;
using platform::roundHalfAway;
using platform::truncToInt;

namespace {

constexpr double kSpacingLimit = 9999999999999.0;

// A third of the width of "A": the slant an italic text adds.
int32_t italicOverhang(const MeasuringContext& m) { return truncToInt(m.extentWidth("A") / 3.0); }

// The installed family's description, or an all-zero one (empty face,
// character set 0) for which the platform substitutes a font.
LogFontRecord installedOrEmpty(std::string_view face) {
  if (std::optional<LogFontRecord> found = findInstalledFont(face)) return *found;
  LogFontRecord empty;
  empty.charSet = 0;
  return empty;
}

}  // namespace

LogFontRecord recordFromFace(const FontSpec& font, const FontFaceDetails& face, int32_t width,
                             int32_t height) {
  LogFontRecord record;
  record.width = width;
  record.height = height;
  applyFontStyle(font, record);
  applyFaceDetails(face, record);
  return record;
}

std::optional<LogFontRecord> findInstalledFont(std::string_view face) {
  std::optional<FontFamilyInfo> family = findInstalledFamily(face);
  if (!family) return std::nullopt;
  LogFontRecord record;
  record.charSet = family->charSet;
  record.outPrecision = family->outPrecision;
  record.clipPrecision = family->clipPrecision;
  record.quality = family->quality;
  record.pitchAndFamily = family->pitchAndFamily;
  record.faceName = family->faceName;
  return record;
}

FontFaceDetails faceDetailsOf(const LogFontRecord& record) {
  FontFaceDetails face;
  face.charSet = record.charSet;
  face.outPrecision = record.outPrecision;
  face.clipPrecision = record.clipPrecision;
  face.quality = record.quality;
  face.pitchAndFamily = record.pitchAndFamily;
  face.faceName.assign(document::kFaceNameBufferSize, '\0');
  face.faceName.replace(0, std::min<size_t>(record.faceName.size(), 32), record.faceName, 0, 32);
  return face;
}

void applyFaceDetails(const FontFaceDetails& face, LogFontRecord& record) {
  record.charSet = face.charSet;
  record.outPrecision = face.outPrecision;
  record.clipPrecision = face.clipPrecision;
  record.quality = face.quality;
  record.pitchAndFamily = face.pitchAndFamily;
  const std::string& buffer = face.faceName;
  const size_t end = std::min(buffer.find('\0'), std::min<size_t>(buffer.size(), 32));
  record.faceName = buffer.substr(0, end);
}

void applyFontStyle(const FontSpec& font, LogFontRecord& record) {
  record.escapement = font.escapement;
  record.weight = font.bold ? 700 : 400;
  record.italic = font.italic ? 1 : 0;
  record.underline = font.underline ? 1 : 0;
  record.strikeOut = font.strikeOut ? 1 : 0;
}

namespace {

// The installed face of `font` at its natural width and `sizePoints`. A
// face that is not installed leaves the face empty and the character set
// 0, and the platform substitutes a font.
LogFontRecord installedRecordAt(const FontSpec& font, int sizePoints) {
  LogFontRecord record = installedOrEmpty(font.face);
  applyFontStyle(font, record);
  record.width = 0;
  record.height = -mulDiv(document::drawableFontSize(sizePoints), 2540, 72);
  return record;
}

}  // namespace

FontMetricsResult measureFontMetrics(double sizePoints, const FontSpec& font) {
  const LogFontRecord record = installedRecordAt(font, truncToInt(sizePoints));
  FontMetricsResult result;
  result.face = faceDetailsOf(record);
  MeasuringContext m;
  m.select(record);
  const TextMetrics metrics = m.dc().textMetrics();
  result.averageCharWidth = metrics.aveCharWidth;
  result.lineHeight = metrics.height + metrics.externalLeading;
  return result;
}

int32_t measureTextWidth(const FontSpec& font, std::string_view text, int32_t charWidth, int32_t height,
                         double spacingA, const FontFaceDetails& face, double spacingB) {
  MeasuringContext m;
  m.select(recordFromFace(font, face, charWidth, height));
  return spacedWidthOn(m.dc(), text, spacingA + spacingB, font.italic != 0);
}

int countSetClusters(const FontSpec& font, std::string_view text, int32_t charWidth, int32_t height,
                     const FontFaceDetails& face) {
  MeasuringContext m;
  m.select(recordFromFace(font, face, charWidth, height));
  return static_cast<int>(m.dc().textClusters(text).size());
}

std::vector<size_t> setClusterStarts(const FontSpec& font, int sizePoints, std::string_view text) {
  MeasuringContext m;
  m.select(installedRecordAt(font, sizePoints));
  return setClusterStartsOn(m.dc(), text);
}

FitResult fitTextToWidth(std::string_view text, FontSpec& font, int32_t target, int32_t height,
                         double spacing) {
  LogFontRecord record = installedOrEmpty(font.face);
  applyFontStyle(font, record);
  FitResult result;
  result.face = faceDetailsOf(record);
  const int n = platform::countClusters(text);
  const int gaps = n - 1;
  const double spacingTotal = spacing * gaps;

  MeasuringContext m;
  record.width = 0;
  record.height = -height;
  m.select(record);
  const double average = m.dc().textMetrics().aveCharWidth;
  // The text at the face's own average, where its width grows with the
  // record's width (the fonts that draw what the face lacks take the width
  // from their own averages, unlike at width 0).
  record.width = truncToInt(average);
  m.select(record);
  const double natural = m.extentWidth(text);

  // A text that measures nothing, or a target the spacing alone uses up,
  // gives no ratio: it takes the fallback width instead of dividing by 0.
  const double room = target - spacingTotal;
  int32_t charWidth = 10;
  if (natural > 0 && room != 0) charWidth = truncToInt(roundHalfAway(average / (natural / room), 3));
  record.height = height;
  double width = 0;
  if (charWidth <= 10 || charWidth >= 10000) {
    charWidth = 10;
    record.width = 10;
    m.select(record);
    width = m.extentWidth(text);
    target = truncToInt(spacingTotal + width);
  } else {
    record.width = charWidth;
    m.select(record);
    width = m.extentWidth(text);
  }
  const int32_t overhang = font.italic ? italicOverhang(m) : 0;
  font.size = heightToPointSize(m.dc(), height);
  result.extraSpacing =
      n > 1 ? boundedSpacing(roundHalfAway((target - overhang - width - spacingTotal) / gaps, 2)) : 0.0;
  result.charWidth = charWidth;
  result.width = target;
  return result;
}

int32_t heightToPointSize(const DeviceContext& dc, int32_t height) {
  const float pixelsPerMm = static_cast<float>(dc.caps().vertRes) / static_cast<float>(dc.caps().vertSizeMm);
  const int32_t y = truncToInt(roundHalfAway(std::abs(height) / (pixelsPerMm / 3.5277), 0));
  const int32_t e = dc.lpToDp(Point{0, y}).y - dc.lpToDp(Point{0, 0}).y;
  return std::abs(e * 72 / dc.caps().logPixelsY);
}

double fitCharacterSpacing(std::string_view text, const FontSpec& font, int32_t boxWidth, int32_t charWidth,
                           int32_t height, double spacing, const FontFaceDetails& face, DeviceContext* dc) {
  MeasuringContext m(dc);
  m.select(recordFromFace(font, face, charWidth, height));
  if (font.italic) boxWidth = truncToInt(boxWidth - m.extentWidth("A") / 3.0);
  return gapToFill(m.dc(), text, boxWidth, spacing);
}

std::vector<size_t> clusterStartsOf(const std::vector<TextCluster>& clusters) {
  std::vector<size_t> starts;
  starts.reserve(clusters.size());
  for (const TextCluster& c : clusters) starts.push_back(c.offset);
  std::sort(starts.begin(), starts.end());
  return starts;
}

std::vector<size_t> setClusterStartsOn(const DeviceContext& dc, std::string_view text) {
  return clusterStartsOf(dc.textClusters(text));
}

int32_t spacedWidthOn(const DeviceContext& dc, std::string_view text, double gap, bool italic) {
  // Each cluster as the device sets the whole text (text_shaping.h).
  const std::vector<TextCluster> clusters = dc.textClusters(text);
  int32_t total = 0;
  for (size_t i = 0; i < clusters.size(); ++i)
    total = truncToInt(double(total) + clusters[i].extent + (i + 1 < clusters.size() ? gap : 0.0));
  if (italic) total = truncToInt(total + dc.textExtent("A").cx / 3.0);
  return total;
}

double gapToFill(const DeviceContext& dc, std::string_view text, double box, double spacing) {
  const int n = static_cast<int>(dc.textClusters(text).size());
  if (n <= 1) return 0;
  const double w = dc.textExtent(text).cx;
  return boundedSpacing(roundHalfAway((box - w - spacing * (n - 1)) / (n - 1), 0));
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (const size_t width = platform::boundedCharacterLength(text, i); width > 1) {
      line.append(text.substr(i, width));
      i += width;
    } else if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      i += 2;
    } else {
      line.push_back(text[i++]);
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::string reverseCharactersPerLine(std::string_view text) {
  std::string out;
  bool first = true;
  for (const std::string& line : splitLines(text)) {
    if (!first) out += "\r\n";
    first = false;
    const std::vector<std::string_view> characters = platform::splitClusters(line);
    for (auto c = characters.rbegin(); c != characters.rend(); ++c) out += *c;
  }
  return out;
}

Point rotatedTextOrigin(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rotation) {
  switch (rotation) {
    case 900:
      return {x2, -y1};
    case 1800:
      return {x2, -y2};
    case 2700:
      return {x1, -y2};
    default:
      return {x1, -y1};
  }
}

double boundedSpacing(double value) {
  if (std::isnan(value) || value > kSpacingLimit || value < -kSpacingLimit) return 0;
  return value;
}

}  // namespace qb::render
