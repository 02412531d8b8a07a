#include "data/db/text_records.h"

#include "data/db/text_encoding.h"
#include "platform/gbk_chars.h"
#include "platform/text.h"
#include "text/character_grouping.h"

namespace qb::data::db {

namespace {

constexpr char32_t kLineFeed = U'\n';
constexpr char32_t kCarriageReturn = U'\r';
constexpr char32_t kQuote = U'"';

// Fixed-width groups are joined by this text and cut at it again.
constexpr std::string_view kGroupSeparator = "|||";

bool isUtf16(std::string_view codePage) { return codePage == "1200" || codePage == "1201"; }

// The separator (GBK) in the file's own encoding.
std::string encodedSeparator(const std::string& separator, std::string_view codePage) {
  if (codePage == "65001") return platform::gbkToUtf8(separator);
  if (!isUtf16(codePage)) return separator;
  std::string bytes;
  for (char16_t unit : platform::gbkToUtf16(separator)) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += codePage == "1201" ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

}  // namespace

bool cutReadsQuotes(const TextCut& cut) {
  return cut.code != kFixedWidthCutCode && !cut.separator.empty() &&
         cut.separator.find('"') == std::string::npos;
}

TextRecordScanner::TextRecordScanner(std::string_view text, std::string_view codePage, const TextCut& cut)
    : text_(text),
      codePage_(codePage),
      cut_(cut),
      separator_(encodedSeparator(cut.separator, codePage)),
      unit_(isUtf16(codePage) ? 2 : 1),
      bigEndian_(codePage == "1201"),
      quotes_(cutReadsQuotes(cut)) {}

char32_t TextRecordScanner::unitAt(std::size_t at) const {
  const auto byte = [this](std::size_t i) { return static_cast<unsigned char>(text_[i]); };
  if (unit_ == 1) return byte(at);
  return bigEndian_ ? (byte(at) << 8) | byte(at + 1) : (byte(at + 1) << 8) | byte(at);
}

bool TextRecordScanner::separatorAt(std::size_t at) const {
  return !separator_.empty() && text_.substr(at).starts_with(separator_);
}

// A GBK character is stepped over whole, so that its second byte never
// matches a separator; a line feed after a stray lead byte still ends the
// line. UTF-8 and UTF-16 cannot match a separator inside a character.
std::size_t TextRecordScanner::step(std::size_t at) const {
  if (unit_ == 2) return 2;
  if (codePage_ != "936") return 1;
  const std::size_t length = platform::boundedCharacterLength(text_, at);
  return length == 2 && text_[at + 1] == '\n' ? 1 : length;
}

std::size_t TextRecordScanner::lineEnd(std::size_t at) const {
  if (unit_ == 1) {
    const std::size_t feed = text_.find('\n', at);
    return feed == std::string_view::npos ? text_.size() : feed;
  }
  for (; at + unit_ <= text_.size(); at += unit_)
    if (unitAt(at) == kLineFeed) return at;
  return text_.size();
}

std::size_t TextRecordScanner::withoutCarriageReturn(std::size_t start, std::size_t end) const {
  if (end - start < unit_) return end;
  const std::size_t last = end - unit_;
  return (end - last == unit_ && unitAt(last) == kCarriageReturn) ? last : end;
}

std::string TextRecordScanner::decoded(std::size_t start, std::size_t end) const {
  return decodeUnmarkedToGbk(text_.substr(start, end - start), codePage_);
}

std::size_t TextRecordScanner::quotedField(std::size_t at, std::string* raw, Record& record) const {
  const std::int64_t breaksBefore = record.breaks;
  std::size_t run = at + unit_;  // the unread text after the opening quote
  std::size_t i = run;
  while (i + unit_ <= text_.size()) {
    const char32_t unit = unitAt(i);
    if (unit == kLineFeed) ++record.breaks;
    if (unit != kQuote) {
      i += unit_;
      continue;
    }
    if (raw) raw->append(text_.substr(run, i - run));
    const bool doubled = i + 2 * unit_ <= text_.size() && unitAt(i + unit_) == kQuote;
    if (!doubled) return i + unit_;
    // The doubled quote stands for one: the second one starts the next run.
    run = i + unit_;
    i += 2 * unit_;
  }
  // A quote that never closes would take the rest of the file into one
  // field: the file is not read as records at all.
  record.openQuote = true;
  record.openQuoteBreaks = breaksBefore;
  if (raw) raw->append(text_.substr(run));
  return text_.size();
}

TextRecordScanner::Record TextRecordScanner::scanLine(std::size_t start,
                                                      std::vector<std::string>* fields) const {
  const std::size_t feed = lineEnd(start);
  const std::size_t end = withoutCarriageReturn(start, feed);
  const std::size_t next = feed < text_.size() ? feed + unit_ : text_.size();
  if (fields) {
    std::string line = decoded(start, end);
    fields->clear();
    if (cut_.code == kFixedWidthCutCode && !cut_.separator.empty()) {
      std::string groupSeparator(kGroupSeparator);
      line = text::applyCharacterGrouping(line, cut_.separator, groupSeparator);
      TextRecordScanner groups(line, "936", TextCut{0, groupSeparator});
      groups.quotes_ = false;
      groups.scan(0, fields);
    } else if (!line.empty()) {
      fields->push_back(std::move(line));
    }
  }
  return {end, next, 0};
}

TextRecordScanner::Record TextRecordScanner::scan(std::size_t start, std::vector<std::string>* fields) const {
  if (separator_.empty() || cut_.code == kFixedWidthCutCode) return scanLine(start, fields);
  if (fields) fields->clear();
  Record record;
  std::size_t at = start;
  while (true) {
    std::string raw;
    std::string* kept = fields ? &raw : nullptr;
    const bool quoted = quotes_ && at + unit_ <= text_.size() && unitAt(at) == kQuote;
    if (quoted) at = quotedField(at, kept, record);
    // What follows, up to the next separator or the line's end, is the
    // field's as written (all of an unquoted field).
    std::size_t tail = at;
    while (tail + unit_ <= text_.size() && unitAt(tail) != kLineFeed && !separatorAt(tail))
      tail += step(tail);
    if (tail + unit_ > text_.size()) tail = text_.size();  // a lone last byte of a UTF-16 file
    const bool separated = tail < text_.size() && separatorAt(tail);
    const std::size_t tailEnd = separated ? tail : withoutCarriageReturn(at, tail);
    if (kept) raw.append(text_.substr(at, tailEnd - at));
    // An empty remainder after the last separator, or of an empty line, is
    // no field; an empty quoted field is one.
    const bool field = separated || quoted || tailEnd > at;
    if (fields && field) fields->push_back(decodeUnmarkedToGbk(raw, codePage_));
    if (!separated) {
      record.end = tailEnd;
      record.next = tail < text_.size() ? tail + unit_ : text_.size();
      return record;
    }
    at = tail + separator_.size();
  }
}

std::vector<std::string> cutTextRecord(std::string_view record, const TextCut& cut) {
  std::vector<std::string> fields;
  TextRecordScanner(record, "936", cut).scan(0, &fields);
  return fields;
}

}  // namespace qb::data::db
