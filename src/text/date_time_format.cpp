#include "text/date_time_format.h"

#include "platform/text.h"
#include "text/date_style_table.h"
#include "text/translation_hook.h"

namespace qb::text {

namespace {

using platform::gbk;

std::string padded2(int value) {
  std::string text = "0" + std::to_string(value);
  return text.substr(text.size() - 2);
}

std::string lastTwo(const std::string& text) {
  return text.size() <= 2 ? text : text.substr(text.size() - 2);
}

std::string weekOfYear(const Moment& m) { return padded2((dayOfYear(m) - 1) / 7 + 1); }

std::string expandDatePattern(const char* pattern, const Moment& m) {
  std::string out;
  for (const char* p = pattern; *p; ++p) {
    if (*p != '%' || !p[1]) {
      out += *p;
      continue;
    }
    switch (*++p) {
      case 'Y':
        out += std::to_string(m.year);
        break;
      case 'y':
        out += lastTwo(std::to_string(m.year));
        break;
      case 'm':
        out += padded2(m.month);
        break;
      case 'n':
        out += std::to_string(m.month);
        break;
      case 'd':
        out += padded2(m.day);
        break;
      case 'j':
        out += std::to_string(m.day);
        break;
      case 'w':
        out += weekOfYear(m);
        break;
      case 'A':
        out += kWeekdayNames[weekday(m)];
        break;
      case 'B':
        out += kMonthNames[m.month - 1];
        break;
      case 'b':
        out += kShortMonthNames[m.month - 1];
        break;
      default:
        out += *p;
        break;
    }
  }
  return out;
}

// Styles 39 to 44: the Chinese words pass through the UI language.
std::string chineseDate(int style, const Moment& m) {
  std::string year = std::to_string(m.year);
  std::string month = std::to_string(m.month);
  std::string day = std::to_string(m.day);
  switch (style) {
    case 39:
      return translated(year + gbk("年") + month + gbk("月") + day + gbk("日"));
    case 40: {
      static const char* const numerals[7] = {"日", "一", "二", "三", "四", "五", "六"};
      return translated(gbk(std::string("星期") + numerals[weekday(m)]));
    }
    case 41:
      return year + translated(gbk("年")) + month + translated(gbk("月"));
    case 42:
      return year + translated(gbk("年"));
    case 43:
      return month + translated(gbk("月"));
    case 44:
      return day + translated(gbk("日"));
    default:
      return {};
  }
}

// The run time's standard text of a time of day: the parts down to the last
// one that is not zero, unpadded.
std::string standardTimeText(const Moment& m) {
  std::string text;
  if (m.second != 0 || m.minute != 0 || m.hour != 0) text += std::to_string(m.hour) + gbk("时");
  if (m.second != 0 || m.minute != 0) text += std::to_string(m.minute) + gbk("分");
  if (m.second != 0) text += std::to_string(m.second) + gbk("秒");
  return text;
}

}  // namespace

std::string formatDate(int style, const Moment& moment) {
  if (style < 0 || style >= kDateStyleCount) return {};
  const char* pattern = kDatePatterns[style];
  return pattern ? expandDatePattern(pattern, moment) : chineseDate(style, moment);
}

std::string formatTime(int style, const Moment& moment) {
  const bool afternoon = moment.hour - 12 > 0;
  const std::string h24 = std::to_string(moment.hour);
  const std::string h12 = std::to_string(afternoon ? moment.hour - 12 : moment.hour);
  const std::string mm = padded2(moment.minute);
  const std::string ss = padded2(moment.second);
  const std::string ap = afternoon ? "PM " : "AM ";
  auto cn = [&] { return translated(gbk(afternoon ? "下午 " : "上午 ")); };
  switch (style) {
    case 0:
      return h24 + ":" + mm + ":" + ss;
    case 1:
      return h24 + ":" + mm;
    case 2:
      return ap + h12 + ":" + mm + ":" + ss;
    case 3:
      return ap + h12 + ":" + mm;
    case 4:
      return translated(standardTimeText(moment));
    case 5:
      return h24 + translated(gbk("时")) + mm + translated(gbk("分"));
    case 6:
      return cn() + h24 + ":" + mm + ":" + ss;
    case 7:
      return cn() + h24 + ":" + mm;
    case 8:
      return cn() + h12 + ":" + mm + ":" + ss;
    case 9:
      return cn() + h12 + ":" + mm;
    default:
      return {};
  }
}

std::string formatDateWithOffset(int style, int dayOffset, const Moment& now) {
  return formatDate(style, dayOffset != 0 ? addDays(now, dayOffset) : now);
}

std::string formatTimeWithOffset(int style, int minuteOffset, const Moment& now) {
  return formatTime(style, minuteOffset != 0 ? addMinutes(now, minuteOffset) : now);
}

std::vector<std::string> dateStyleChoices(const Moment& now, bool english) {
  std::vector<std::string> items;
  const int count = english ? kFirstChineseDateStyle : kDateStyleCount;
  for (int style = 0; style < count; ++style) {
    std::string item = formatDate(style, now);
    if (style >= 36 && style <= 38) item += " (01-54 Week of year)";
    items.push_back(item);
  }
  return items;
}

std::vector<std::string> timeStyleChoices(const Moment& now, bool english) {
  std::vector<std::string> items;
  const int count = english ? kFirstChineseTimeStyle : kTimeStyleCount;
  for (int style = 0; style < count; ++style) items.push_back(formatTime(style, now));
  return items;
}

}  // namespace qb::text
