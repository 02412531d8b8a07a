#pragma once
// The records of a delimited text file as spreadsheets write them
// (RFC 4180): a field that begins with a quote runs to the quote that
// closes it, a doubled quote inside it is one quote, and the separators and
// line breaks inside it are part of it; a line without quotes is cut at
// every separator as it always was. One routine finds where a record ends
// and cuts it into fields, so that counting, moving between records and
// reading their values always agree. The file is scanned in its own
// encoding, code unit by code unit, and only the fields are converted.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qb::data::db {

// How a text source's records are cut into fields: the separator code of
// its definition and its separator text (GBK; for code 5 the group rule).
struct TextCut {
  std::int32_t code = 0;
  std::string separator;
};

// Code 0 takes the whole line, code 4 cuts at a separator text of the
// user's, code 5 cuts a record into groups of fixed widths.
inline constexpr std::int32_t kWholeLineCutCode = 0;
inline constexpr std::int32_t kSeparatorTextCutCode = 4;
inline constexpr std::int32_t kFixedWidthCutCode = 5;

// Whether the cut reads quoted fields: every cut at a separator does; a
// whole line (no separator) and fixed widths take the line as it is.
bool cutReadsQuotes(const TextCut& cut);

class TextRecordScanner {
 public:
  // `text` is the whole file (its byte-order mark included) in the code
  // page `codePage` ("936", "65001", "1200", "1201"); the scanner keeps a
  // view of it.
  TextRecordScanner(std::string_view text, std::string_view codePage, const TextCut& cut);

  struct Record {
    std::size_t end = 0;      // where its content ends, before its line break
    std::size_t next = 0;     // where the following record starts
    std::int64_t breaks = 0;  // line breaks inside its quoted fields
    // A quote opened and the text ended before it closed: the record is no
    // record (it swallowed the rest of the file). `openQuoteBreaks` is the
    // number of line breaks between the record's start and that quote.
    bool openQuote = false;
    std::int64_t openQuoteBreaks = 0;
  };
  // The record that starts at `start`; its fields (GBK) into `fields` when
  // asked for. Without quotes a record is one line; an empty line has no
  // fields, and nor has an empty remainder after the last separator.
  Record scan(std::size_t start, std::vector<std::string>* fields = nullptr) const;

  // Whether a record starts at `at` (some text is left there).
  bool startsRecord(std::size_t at) const { return at + unit_ <= text_.size(); }
  // A part of the text as model text (GBK).
  std::string decoded(std::size_t start, std::size_t end) const;

 private:
  char32_t unitAt(std::size_t at) const;
  bool separatorAt(std::size_t at) const;
  std::size_t step(std::size_t at) const;
  // The first line feed from `at` (or the end of the text).
  std::size_t lineEnd(std::size_t at) const;
  // `end` less a carriage return just before it.
  std::size_t withoutCarriageReturn(std::size_t start, std::size_t end) const;
  // A quoted field from its opening quote at `at`: its text after the
  // doubled quotes are made one (in the file's encoding, into `raw` when
  // given) and where it closes (the end of the text, with the record's
  // `openQuote` set, when it never does).
  std::size_t quotedField(std::size_t at, std::string* raw, Record& record) const;
  Record scanLine(std::size_t start, std::vector<std::string>* fields) const;

  std::string_view text_;
  std::string codePage_;
  TextCut cut_;
  std::string separator_;  // in the file's encoding
  std::size_t unit_ = 1;   // bytes of one code unit: 2 for UTF-16
  bool bigEndian_ = false;
  bool quotes_ = false;
};

// One record's text (GBK, as a whole-line reader gives it) cut as the cut
// says: the fields a text source's row gives.
std::vector<std::string> cutTextRecord(std::string_view record, const TextCut& cut);

}  // namespace qb::data::db
