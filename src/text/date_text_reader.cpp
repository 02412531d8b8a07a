#include "text/date_text_reader.h"

#include <string>

#include "platform/text.h"
#include "text/half_width.h"

namespace qb::text {

namespace {

class Cursor {
 public:
  explicit Cursor(std::string text) : text_(std::move(text)) {}

  bool atEnd() const { return pos_ >= text_.size(); }

  // Up to `most` decimal digits; false when there is none.
  bool number(int most, int* value) {
    int count = 0;
    *value = 0;
    while (count < most && !atEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      *value = *value * 10 + (text_[pos_++] - '0');
      ++count;
    }
    return count > 0;
  }

  // One separator, the given word or (when allowed) a space; nothing when
  // none of them follows.
  void separator(const std::string& word, bool spaceToo) {
    if (atEnd()) return;
    char c = text_[pos_];
    if (c == '-' || c == '.' || c == '/' || c == ':' || (spaceToo && c == ' ')) {
      ++pos_;
    } else if (text_.compare(pos_, word.size(), word) == 0) {
      pos_ += word.size();
    }
  }

  bool word(const std::string& w) {
    if (text_.compare(pos_, w.size(), w) != 0) return false;
    pos_ += w.size();
    return true;
  }

 private:
  std::string text_;
  size_t pos_ = 0;
};

}  // namespace

Moment readDateText(std::string_view text) {
  using platform::gbk;
  Cursor in(toHalfWidth(text));
  Moment m{0, 0, 0, 0, 0, 0};
  if (!in.number(4, &m.year)) return kUnreadableDate;
  in.separator(gbk("年"), false);
  if (!in.number(2, &m.month)) return kUnreadableDate;
  in.separator(gbk("月"), false);
  if (!in.number(2, &m.day)) return kUnreadableDate;
  in.separator(gbk("日"), true);
  if (in.number(2, &m.hour)) {
    in.separator(gbk("时"), false);
    if (in.number(2, &m.minute)) {
      in.separator(gbk("分"), false);
      if (in.number(2, &m.second)) in.word(gbk("秒"));
    }
  }
  if (!in.atEnd() || !isValidMoment(m)) return kUnreadableDate;
  return m;
}

}  // namespace qb::text
