#include "platform/gdi/fonts/average_char_width.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QString>
#include <QtEndian>
#include <iterator>

#include "platform/gdi/fonts/font_engine.h"

namespace qb::platform::gdi {
namespace {

// The ideograph whose advance is a Chinese face's whole cell.
constexpr char32_t kIdeograph = U'\u4e00';

// How often English text has each lower-case letter and the space, per
// thousand characters: the weights of the OpenType OS/2 table's average
// width up to its version 2.
struct LetterWeight {
  char16_t letter;
  int perThousand;
};
constexpr LetterWeight kLetterWeights[] = {
    {u'a', 64}, {u'b', 14}, {u'c', 27}, {u'd', 35}, {u'e', 100}, {u'f', 20},  {u'g', 14},
    {u'h', 42}, {u'i', 63}, {u'j', 3},  {u'k', 6},  {u'l', 35},  {u'm', 20},  {u'n', 56},
    {u'o', 56}, {u'p', 17}, {u'q', 4},  {u'r', 49}, {u's', 56},  {u't', 71},  {u'u', 31},
    {u'v', 10}, {u'w', 18}, {u'x', 3},  {u'y', 18}, {u'z', 2},   {u' ', 166},
};
constexpr double kWeightsTotal = 1000;

// 0 when the font has no advances to weigh.
double weightedLowerCaseAverageOf(const QRawFont& raw) {
  if (!raw.isValid()) return 0;
  QString letters;
  for (const LetterWeight& w : kLetterWeights) letters.append(QChar(w.letter));
  const QList<quint32> glyphs = raw.glyphIndexesForString(letters);
  const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
  if (advances.size() != qsizetype(std::size(kLetterWeights))) return 0;
  double sum = 0;
  for (size_t i = 0; i < std::size(kLetterWeights); ++i)
    sum += kLetterWeights[i].perThousand * advances[qsizetype(i)].x();
  return sum / kWeightsTotal;
}

// The OpenType table that stores a face's average width, and where.
constexpr char kMetricsTable[] = "OS/2";
constexpr qsizetype kAverageWidthAt = 2;  // xAvgCharWidth, after the version

bool storesAverage(const QRawFont& raw) {
  const QByteArray table = raw.fontTable(kMetricsTable);
  return table.size() >= kAverageWidthAt + 2 &&
         qFromBigEndian<qint16>(table.constData() + kAverageWidthAt) > 0;
}

}  // namespace

bool drawsIdeographs(const QFont& font) {
  const QRawFont raw = QRawFont::fromFont(font);
  return raw.isValid() && raw.supportsCharacter(kIdeograph);
}

double averageCharWidthOf(const QFont& font, FaceDrawing drawing) {
  const QFontMetricsF metrics(font, referenceDevice());
  if (drawsIdeographs(font)) return metrics.horizontalAdvance(QString::fromUcs4(&kIdeograph, 1)) / 2;
  const QRawFont raw = QRawFont::fromFont(font);
  if (drawing == FaceDrawing::AsItself && storesAverage(raw)) return metrics.averageCharWidth();
  const double weighted = weightedLowerCaseAverageOf(raw);
  return weighted > 0 ? weighted : metrics.averageCharWidth();
}

}  // namespace qb::platform::gdi
