#include "print/print_count_bounds.h"

#include <string>

#include "platform/text.h"
#include "print/print_settings_window_names.h"

namespace qb::print {

namespace {

bool typedQuantity(const document::LabelSettings&, bool dataBound) { return !dataBound; }
bool copiesUsed(const document::LabelSettings& s, bool) { return s.quantity.quantityFromField == 0; }
bool typedLayout(const document::LabelSettings& s, bool) { return s.autoFit != 1 && s.printerKind == 0; }
bool always(const document::LabelSettings&, bool) { return true; }

// One row per count box of the print settings window.
constexpr CountBound kCountBounds[] = {
    {print_settings_window::标签数量编辑框, "标签数量", 999999,
     [](const document::LabelSettings& s) { return s.labelQuantity; }, typedQuantity},
    {print_settings_window::单条复制编辑框, "单条复制", 9999,
     [](const document::LabelSettings& s) { return s.quantity.copiesPerLabel; }, copiesUsed},
    {print_settings_window::打印列数, "打印列数", 999,
     [](const document::LabelSettings& s) { return s.columns; }, typedLayout},
    {print_settings_window::打印行数, "打印行数", 999,
     [](const document::LabelSettings& s) { return s.rows; }, typedLayout},
    {print_settings_window::打印起始位置编辑框, "打印起始位置", 999999,
     [](const document::LabelSettings& s) { return s.startPosition; }, always},
};

}  // namespace

const CountBound* countBoundOfBox(std::string_view boxName) {
  for (const CountBound& bound : kCountBounds)
    if (boxName == bound.box) return &bound;
  return nullptr;
}

std::optional<std::string> countBeyondBounds(const document::LabelSettings& settings, bool dataBound) {
  for (const CountBound& bound : kCountBounds) {
    if (!bound.used(settings, dataBound) || bound.held(settings) <= bound.most) continue;
    return platform::gbk(bound.caption) + platform::gbk("超出范围（最多 ") + std::to_string(bound.most) +
           platform::gbk("），标签不能打印！");
  }
  return std::nullopt;
}

}  // namespace qb::print
