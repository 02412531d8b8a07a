/*
 * Converts one MaxiCode message between the window's fields, the text with a field a line, and the
 * option record. Building fixes the line each primary field lands on, parsing picks lines by those
 * numbers and runs the rest together, and reading cuts that run at "\GS" and counts pieces. A
 * change to the built order therefore has to be carried into the other two functions.
 */
#include "document/maxicode_message.h"

#include <string>
#include <vector>

#include "platform/gbk_chars.h"

namespace qb::document {
namespace {

constexpr std::string_view kGroup = "\\GS";
constexpr std::string_view kRecord = "\\RS";

// Empty text gives no lines at all, while text ending in CR LF gives a last empty one: "2\r\n"
// yields "2" and "". The views point into the caller's text and must not outlive it.
std::vector<std::string_view> crLfLines(std::string_view text) {
  std::vector<std::string_view> lines;
  if (text.empty()) return lines;
  size_t start = 0;
  while (true) {
    const size_t at = text.find("\r\n", start);
    if (at == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, at - start));
    start = at + 2;
  }
}

// Every piece between separators, empty ones included; the separator is only
// found where a character starts, never inside a two-byte character.
std::vector<std::string_view> splitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0, i = 0;
  while (i < text.size()) {
    // The second byte of a GBK character can be 0x5C, the backslash that "\GS" and "\RS" start
    // with, hence the stepping by whole characters.
    if (text.substr(i, separator.size()) == separator) {
      pieces.push_back(text.substr(start, i - start));
      i += separator.size();
      start = i;
    } else {
      i += platform::characterLength(text, i);
    }
  }
  pieces.push_back(text.substr(std::min(start, text.size())));
  return pieces;
}

}  // namespace

std::string buildMaxiCodeMessage(const MaxiCodeMessageFields& f) {
  const std::string gs(kGroup);
  std::vector<std::string> lines = {
      f.mode,           "[)>\\RS01", gs,     "96", f.postalCode,    gs, f.country,    gs, f.serviceClass, gs,
      f.trackingNumber, gs,          "UPSN", gs,   f.shipperNumber, gs, f.pickupDate, gs};
  // The optional fields take a line of their own only when they hold
  // something, so that an empty one leaves no empty line behind.
  const auto optional = [&lines](const std::string& field) {
    if (!field.empty()) lines.push_back(field);
  };
  // The separators on both sides of an omitted field are still written, so the split finds an
  // empty piece there and the later pieces keep their numbers.
  optional(f.shipmentId);
  for (const std::string& line :
       {gs, f.packageNumber + "/" + f.packageCount, gs, f.weight, gs, f.addressValidation, gs})
    lines.push_back(line);
  optional(f.streetAddress);
  lines.push_back(gs);
  optional(f.city);
  lines.push_back(gs);
  optional(f.state);
  lines.push_back("\\RS\\EOT");
  std::string message;
  for (const std::string& line : lines) {
    if (!message.empty()) message += "\r\n";
    message += line;
  }
  return message;
}

void readMaxiCodeMessageFields(const MaxiCodeOptions& options, MaxiCodeMessageFields& f) {
  f.mode = options.mode;
  f.postalCode = options.postalCode;
  f.country = options.country;
  f.serviceClass = options.serviceClass;
  const std::vector<std::string_view> pieces = splitAt(options.message2, kGroup);
  // The field of each 1-based piece; pieces 1 (the header) and 3 ("UPSN") are not read.
  const auto piece = [&pieces](size_t n, std::string& field) {
    if (pieces.size() >= n) field = std::string(pieces[n - 1]);
  };
  // Piece 2 holds "96" and the tracking number run together, as in "961Z985715269", so its first
  // two characters are cut off. The min keeps substr from throwing on a piece shorter than that.
  if (pieces.size() >= 2)
    f.trackingNumber = std::string(pieces[1].substr(std::min<size_t>(2, pieces[1].size())));
  piece(4, f.shipperNumber);
  piece(5, f.pickupDate);
  piece(6, f.shipmentId);
  if (pieces.size() >= 7) {
    // splitAt returns at least one piece, so index 0 exists even for an empty text. "100/2" gives
    // 100 and 2; without a slash the count keeps its earlier value.
    const std::vector<std::string_view> package = splitAt(pieces[6], "/");
    f.packageNumber = std::string(package[0]);
    if (package.size() >= 2) f.packageCount = std::string(package[1]);
  }
  piece(8, f.weight);
  piece(9, f.addressValidation);
  piece(10, f.streetAddress);
  piece(11, f.city);
  // The last piece still carries the message's trailer: "CA\RS\EOT" gives "CA".
  if (pieces.size() >= 12) f.state = std::string(splitAt(pieces[11], kRecord)[0]);
}

void parseMaxiCodeMessage(std::string_view message, MaxiCodeOptions& options) {
  const std::vector<std::string_view> lines = crLfLines(message);
  // The numbered lines that fill a member of their own, 1-based.
  const struct {
    size_t line;
    std::string* member;
  } fields[] = {
      {1, &options.mode}, {5, &options.postalCode}, {7, &options.country}, {9, &options.serviceClass}};
  for (const auto& field : fields)
    if (lines.size() >= field.line) *field.member = std::string(lines[field.line - 1]);
  std::string secondary;
  for (size_t n = 1; n <= lines.size(); ++n)
    if ((n >= 2 && n <= 4) || n >= 11) secondary += lines[n - 1];
  // Assigned even when nothing was gathered, so a message of fewer than two lines empties the
  // secondary message, while the primary fields it lacks stay as they were.
  options.message2 = secondary;
}

}  // namespace qb::document
