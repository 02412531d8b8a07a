#pragma once
// The installer's typeface: 宋体, or the family installed in its place, at a
// size in pixels.
#include <QFont>

namespace qb::installer {

QFont songti(int pixels, bool bold = false, bool italic = false);

}  // namespace qb::installer
