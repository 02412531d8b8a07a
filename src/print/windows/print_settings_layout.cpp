#include "print/windows/print_settings_layout.h"

#include <cmath>

#include "platform/numbers.h"
#include "platform/text.h"
#include "print/layout/page_layout.h"

namespace qb::print {

PaperSize labelPrinterPaperSize(const document::LabelPage& label, double columns, double gap,
                                bool landscape) {
  const double across = landscape ? label.height : label.width;
  const double down = landscape ? label.width : label.height;
  PaperSize size;
  size.width = static_cast<float>(across * columns + gap * (columns - 1));
  size.height = static_cast<float>(down);
  return size;
}

std::string layoutStatusText(int pages, std::int32_t across, std::int32_t down, std::int64_t total,
                             bool labelPrinter, const TranslateText& translate) {
  auto tr = [&translate](const char* utf8) {
    const std::string gbk = platform::gbk(utf8);
    return translate ? translate(gbk) : gbk;
  };
  if (pages < 0 || total == kNegativeTotal) return tr("打印数量无效！");
  if (pages == kNothingFits) return tr("警告： 纸张尺寸小于标签尺寸！");
  const std::int64_t perPage = std::int64_t{across} * down;
  return tr("可以打印 ") + std::to_string(pages) + tr(labelPrinter ? " 排/每排 " : " 页/每页 ") +
         std::to_string(perPage) + tr(" 个( ") + tr("共 ") + std::to_string(total) + tr(" 个)");
}

double boxNumber(std::string_view gbkText) { return platform::leadingNumber(gbkText); }

std::int32_t boxCount(std::string_view gbkText) {
  const double value = std::trunc(boxNumber(gbkText));
  if (!(value > -2147483648.0)) return INT32_MIN;
  if (!(value < 2147483647.0)) return INT32_MAX;
  return static_cast<std::int32_t>(value);
}

std::optional<std::string> countBoxCorrection(std::string_view gbkText, std::optional<std::int32_t> most) {
  // "0.5" keeps no whole label either: the count it gives is what counts.
  const std::int32_t count = boxCount(gbkText);
  if (count <= 0) return std::string("1");
  if (most && count > *most) return std::to_string(*most);
  return std::nullopt;
}

std::string lengthBoxText(std::string_view gbkText, double step, int direction,
                          std::optional<double> lowerBound) {
  double value = boxNumber(gbkText) + step * direction;
  if (lowerBound && value < *lowerBound) value = *lowerBound;
  return platform::formatFixed(value, 2);
}

}  // namespace qb::print
