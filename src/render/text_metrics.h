#pragma once
// Text measured in the label's model unit (0.01 mm, on the reference
// screen in the 0.01 mm map mode) and fitted to boxes; the character rule
// of GBK texts; the reversal of each line's characters; the start point of
// rotated text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/font_records.h"
#include "platform/gbk_chars.h"
#include "platform/gdi/device/device_context.h"
#include "platform/gdi/fonts/font_request.h"

namespace qb::render {

using document::FontFaceDetails;
using document::FontSpec;
using platform::countCharacters;
using platform::midCharacters;
// A logical font description as the platform keeps it.
using LogFontRecord = platform::gdi::FontRequest;

// The first installed family whose face equals `face` byte for byte.
std::optional<LogFontRecord> findInstalledFont(std::string_view face);

// The face part of a description, and a description made from a face part.
FontFaceDetails faceDetailsOf(const LogFontRecord& record);
void applyFaceDetails(const FontFaceDetails& face, LogFontRecord& record);
// Escapement, weight, italic, underline and strike-out of a FontSpec.
void applyFontStyle(const FontSpec& font, LogFontRecord& record);
// A description from the style of `font`, a face part and two lengths.
LogFontRecord recordFromFace(const FontSpec& font, const FontFaceDetails& face, int32_t width,
                             int32_t height);

struct FontMetricsResult {
  int32_t averageCharWidth = 0;
  int32_t lineHeight = 0;  // cell height plus external leading
  FontFaceDetails face;
};
FontMetricsResult measureFontMetrics(double sizePoints, const FontSpec& font);

// Width of the text written character by character with a + b between
// characters (a third of "A" more when italic).
int32_t measureTextWidth(const FontSpec& font, std::string_view text, int32_t charWidth, int32_t height,
                         double spacingA, const FontFaceDetails& face, double spacingB);

// The clusters of the text as its font sets it, the steps the spacing and
// distribution take: a letter with its marks is one, and so are letters
// the font draws as one (an Arabic lam-alef).
int countSetClusters(const FontSpec& font, std::string_view text, int32_t charWidth, int32_t height,
                     const FontFaceDetails& face);
// Where they begin (setClusterStartsOn) in the installed face of `font` at
// `sizePoints`, as the screen sets it.
std::vector<size_t> setClusterStarts(const FontSpec& font, int sizePoints, std::string_view text);

struct FitResult {
  int32_t width = 0;  // the width the text will have (the target, or less)
  int32_t charWidth = 0;
  double extraSpacing = 0;
  FontFaceDetails face;
};
// The character width that makes the text fill `target`; `font`'s size is
// updated to the point size of `height`.
FitResult fitTextToWidth(std::string_view text, FontSpec& font, int32_t target, int32_t height,
                         double spacing);

// The point size that belongs to a font height on a context in the 0.01 mm
// map mode.
int32_t heightToPointSize(const platform::gdi::DeviceContext& dc, int32_t height);

// The extra spacing per gap that makes the text fill the box; measured on
// `dc` when given, else on the screen.
double fitCharacterSpacing(std::string_view text, const FontSpec& font, int32_t boxWidth, int32_t charWidth,
                           int32_t height, double spacing, const FontFaceDetails& face,
                           platform::gdi::DeviceContext* dc = nullptr);

std::string reverseCharactersPerLine(std::string_view text);

// The start point of text rotated by `rotation` (0.1 degree) in the box
// (x1, y1)-(x2, y2), in 0.01 mm with y upwards: the corner the rotated first
// line starts from. An angle other than a right angle starts where unrotated
// text does.
platform::gdi::Point rotatedTextOrigin(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rotation);

// Splits a text at CR LF: an empty piece between two is a line, one after
// the last is not, an empty text has none. A CR LF inside a two-byte
// character does not split.
std::vector<std::string> splitLines(std::string_view text);

// Spacings beyond ±9999999999999, or not numbers, count as 0.
double boundedSpacing(double value);

}  // namespace qb::render

namespace qb::render {

// Where the clusters begin in the text (byte offsets, ascending).
std::vector<size_t> clusterStartsOf(const std::vector<platform::gdi::TextCluster>& clusters);
// Where the clusters of `text` begin as the font selected on `dc` sets it:
// a line is cut only there.
std::vector<size_t> setClusterStartsOn(const platform::gdi::DeviceContext& dc, std::string_view text);

// Width of the text written character by character on `dc` with its
// selected font and `gap` between characters, a third of "A" more when
// italic; each step truncated.
int32_t spacedWidthOn(const platform::gdi::DeviceContext& dc, std::string_view text, double gap, bool italic);
// The gap, rounded to a whole unit, that spreads the text over `box`
// (already narrowed for an italic slant); 0 for one character.
double gapToFill(const platform::gdi::DeviceContext& dc, std::string_view text, double box, double spacing);

}  // namespace qb::render
