#include "print/layout/print_count_bounds.h"

#include <iterator>
#include <string>

#include "platform/text.h"

namespace qb::print {

namespace {

bool typedQuantity(const document::LabelSettings&, bool dataBound) { return !dataBound; }
bool copiesUsed(const document::LabelSettings& s, bool) { return s.quantity.quantityFromField == 0; }
bool typedLayout(const document::LabelSettings& s, bool) { return s.autoFit != 1 && s.printerKind == 0; }
bool always(const document::LabelSettings&, bool) { return true; }

// One row per count box of the print settings window.
constexpr CountBound kCountBounds[] = {
    {CountBox::LabelQuantity, "标签数量", 999999,
     [](const document::LabelSettings& s) { return s.labelQuantity; }, typedQuantity},
    {CountBox::CopiesPerLabel, "单条复制", 9999,
     [](const document::LabelSettings& s) { return s.quantity.copiesPerLabel; }, copiesUsed},
    {CountBox::Columns, "打印列数", 999, [](const document::LabelSettings& s) { return s.columns; },
     typedLayout},
    {CountBox::Rows, "打印行数", 999, [](const document::LabelSettings& s) { return s.rows; }, typedLayout},
    {CountBox::StartPosition, "打印起始位置", 999999,
     [](const document::LabelSettings& s) { return s.startPosition; }, always},
};

constexpr bool boundsInBoxOrder() {
  for (size_t i = 0; i < std::size(kCountBounds); ++i)
    if (size_t(kCountBounds[i].box) != i) return false;
  return true;
}
static_assert(boundsInBoxOrder(), "countBound looks a row up by its box");

}  // namespace

const CountBound& countBound(CountBox box) { return kCountBounds[size_t(box)]; }

std::optional<std::string> countBeyondBounds(const document::LabelSettings& settings, bool dataBound) {
  for (const CountBound& bound : kCountBounds) {
    if (!bound.used(settings, dataBound) || bound.held(settings) <= bound.most) continue;
    return platform::gbk(bound.caption) + platform::gbk("超出范围（最多 ") + std::to_string(bound.most) +
           platform::gbk("），标签不能打印！");
  }
  return std::nullopt;
}

}  // namespace qb::print
