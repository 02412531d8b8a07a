#include "platform/gdi/fonts/font_synthesis.h"

#include <QByteArray>
#include <QPainterPathStroker>
#include <QTransform>
#include <cstdint>

namespace qb::platform::gdi {
namespace {

// OpenType's OS/2 and head tables: the weight class, the selection bits
// and the Macintosh style bits of the file's face.
constexpr qsizetype kWeightClassAt = 4, kSelectionAt = 62, kMacStyleAt = 44;
constexpr uint16_t kSelectionItalic = 1u << 0, kSelectionBold = 1u << 5, kSelectionOblique = 1u << 9;
constexpr uint16_t kMacBold = 1u << 0, kMacItalic = 1u << 1;
constexpr int kBoldWeight = 600;

uint16_t u16(const QByteArray& table, qsizetype at) {
  if (at < 0 || at + 2 > table.size()) return 0;
  return static_cast<uint16_t>((uint8_t(table[at]) << 8) | uint8_t(table[at + 1]));
}

}  // namespace

void leaveSyntheticStylesToTheLayout() {
  qputenv("QT_NO_SYNTHESIZED_BOLD", "1");
  qputenv("QT_NO_SYNTHESIZED_ITALIC", "1");
}

Synthesis synthesisOf(const QRawFont& font, int weight, bool italic) {
  if (!font.isValid()) return {};
  const QByteArray os2 = font.fontTable("OS/2");
  const QByteArray head = font.fontTable("head");
  const uint16_t selection = u16(os2, kSelectionAt), macStyle = u16(head, kMacStyleAt);
  const bool fileBold = u16(os2, kWeightClassAt) >= kBoldWeight || (selection & kSelectionBold) != 0 ||
                        (macStyle & kMacBold) != 0;
  const bool fileItalic =
      (selection & (kSelectionItalic | kSelectionOblique)) != 0 || (macStyle & kMacItalic) != 0;
  Synthesis made;
  made.bold = weight >= kBoldWeight && !fileBold;
  made.italic = italic && !fileItalic;
  return made;
}

QPainterPath synthesisedOutline(const QPainterPath& outline, const Synthesis& synthesis, double em) {
  QPainterPath path = outline;
  if (synthesis.bold && !path.isEmpty()) {
    QPainterPathStroker stroker;
    stroker.setWidth(em * kSyntheticBoldStroke);
    stroker.setJoinStyle(Qt::RoundJoin);
    path = path.united(stroker.createStroke(path)).simplified();
    path.setFillRule(Qt::WindingFill);
  }
  // y runs down: a point above the baseline moves right.
  if (synthesis.italic) path = QTransform(1, 0, -kSyntheticSlant, 1, 0, 0).map(path);
  return path;
}

}  // namespace qb::platform::gdi
