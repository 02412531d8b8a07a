#include "platform/gdi/metafile/metafile_text.h"

#include <algorithm>

namespace qb::platform::gdi {

MetafileText recordOfCells(const QString& text, std::span<const TextCell> cells, bool rightToLeft) {
  MetafileText record;
  record.rightToLeft = rightToLeft;
  if (cells.empty()) return record;
  qsizetype from = cells[0].start, to = cells[0].start + cells[0].length;
  for (const TextCell& c : cells) {
    from = std::min(from, c.start);
    to = std::max(to, c.start + c.length);
  }
  record.units = text.mid(from, to - from);
  record.dx.assign(size_t(to - from), 0);
  for (size_t k = 0; k < cells.size(); ++k) {
    const TextCell& c = cells[k];
    // Left to right the space follows a cluster up to the next one's
    // origin; right to left it comes before, from the end of the cluster
    // on its left.
    int32_t left = c.at, right = c.at + c.advance;
    if (rightToLeft && k > 0) left = cells[k - 1].at + cells[k - 1].advance;
    if (!rightToLeft && k + 1 < cells.size()) right = cells[k + 1].at;
    record.dx[size_t(c.start - from)] = std::max(right - left, 0);
  }
  return record;
}

}  // namespace qb::platform::gdi
