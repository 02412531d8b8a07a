#include "support/pdf_cells.h"

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>

#include "support/sample_labels.h"

namespace qb::print::test {

document::LabelDocument tableSheetLabel(float width, float height) {
  document::LabelDocument label = sampleSheetLabel(1);
  label.labelPage = labelOf(width / 100, height / 100);
  label.labelSettings.printPageNumbers = 0;
  label.labelSettings.cutLineStyle = 0;
  label.objectList.clear();
  return label;
}

QString runTool(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForStarted() || !p.waitForFinished(60000)) return QStringLiteral("no ") + program;
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString cellText(const std::string& pdf, const SlotPosition& slot, const LabelCell& c) {
  const double pt = 72.0 / 2540.0;
  const auto at = [&](double v) { return QString::number(qRound(v * pt)); };
  QString text =
      runTool("pdftotext", {"-x", at(slot.x + c.x1), "-y", at(slot.y + c.y1), "-W", at(c.x2 - c.x1), "-H",
                            at(c.y2 - c.y1), QString::fromStdString(pdf), "-"});
  text.remove(QRegularExpression("[\\s\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
  return text;
}

long inkOf(const QImage& image, int level) {
  long ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += image.constScanLine(y)[x] < level;
  return ink;
}

long differencesBeyondEdges(const QImage& one, const QImage& other, int level) {
  constexpr int kNear = 2;
  const auto dark = [level](const QImage& image, int x, int y) { return image.constScanLine(y)[x] < level; };
  const auto near = [&](const QImage& image, int x, int y, bool value) {
    for (int dy = -kNear; dy <= kNear; ++dy)
      for (int dx = -kNear; dx <= kNear; ++dx)
        if (dark(image, x + dx, y + dy) == value) return true;
    return false;
  };
  long beyond = 0;
  for (int y = kNear; y + kNear < std::min(one.height(), other.height()); ++y)
    for (int x = kNear; x + kNear < std::min(one.width(), other.width()); ++x) {
      const bool a = dark(one, x, y), b = dark(other, x, y);
      if (a != b && (!near(other, x, y, a) || !near(one, x, y, b))) ++beyond;
    }
  return beyond;
}

}  // namespace qb::print::test
