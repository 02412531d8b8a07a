#include "support/svg_raster.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRegularExpression>

namespace qb::test {

QString convertEmfToSvg(const QString& emfPath, const QString& svgPath) {
  QProcess convert;
  convert.start("emf2svg-conv", {"-i", emfPath, "-o", svgPath});
  if (!convert.waitForStarted() || !convert.waitForFinished() || convert.exitCode() != 0) return {};
  QFile file(svgPath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

namespace {

QString attribute(const QString& element, const QString& name) {
  const QRegularExpression re(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(name));
  const auto m = re.match(element);
  return m.hasMatch() ? m.captured(1) : QString();
}

bool isFilled(const QString& element) {
  const QString fill = attribute(element, "fill");
  return fill != "none" && !fill.isEmpty() && fill.compare("#ffffff", Qt::CaseInsensitive) != 0 &&
         fill.compare("white", Qt::CaseInsensitive) != 0;
}

// Path data of moves, lines and closes (what the converter writes for fills).
QPainterPath pathOf(const QString& d) {
  QPainterPath path;
  const QRegularExpression token("([MLHVZmlhvz])|(-?[0-9.]+(?:e-?[0-9]+)?)");
  auto it = token.globalMatch(d);
  QChar command = 'M';
  QList<double> numbers;
  QPointF current;
  auto flush = [&]() {
    const bool relative = command.isLower();
    const QChar c = command.toUpper();
    if (c == 'M' || c == 'L') {
      for (int i = 0; i + 1 < numbers.size(); i += 2) {
        QPointF p(numbers[i], numbers[i + 1]);
        if (relative) p += current;
        if (c == 'M' && i == 0)
          path.moveTo(p);
        else
          path.lineTo(p);
        current = p;
      }
    } else if (c == 'H' || c == 'V') {
      for (double v : numbers) {
        QPointF p = current;
        (c == 'H' ? p.rx() : p.ry()) = relative ? (c == 'H' ? current.x() : current.y()) + v : v;
        path.lineTo(p);
        current = p;
      }
    }
    numbers.clear();
  };
  while (it.hasNext()) {
    const auto m = it.next();
    if (!m.captured(1).isEmpty()) {
      flush();
      command = m.captured(1)[0];
      if (command.toUpper() == 'Z') path.closeSubpath();
    } else {
      numbers.append(m.captured(2).toDouble());
    }
  }
  flush();
  return path;
}

}  // namespace

QImage rasteriseSvgShapes(const QString& svg, double scale, int margin) {
  QPainterPath all;
  const QRegularExpression element("<(rect|path|polygon)\\b[^>]*>");
  auto it = element.globalMatch(svg);
  while (it.hasNext()) {
    const QString e = it.next().captured(0);
    if (!isFilled(e)) continue;
    if (e.startsWith("<rect")) {
      all.addRect(attribute(e, "x").toDouble(), attribute(e, "y").toDouble(),
                  attribute(e, "width").toDouble(), attribute(e, "height").toDouble());
    } else if (e.startsWith("<path")) {
      all.addPath(pathOf(attribute(e, "d")));
    } else {
      all.addPath(pathOf("M " + attribute(e, "points") + " Z"));
    }
  }
  const QRectF bounds = all.boundingRect();
  QImage image(static_cast<int>(bounds.right() * scale) + 2 * margin,
               static_cast<int>(bounds.bottom() * scale) + 2 * margin, QImage::Format_Grayscale8);
  image.fill(255);
  QPainter painter(&image);
  painter.translate(margin, margin);
  painter.scale(scale, scale);
  painter.fillPath(all, Qt::black);
  return image;
}

}  // namespace qb::test
