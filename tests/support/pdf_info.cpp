#include "support/pdf_info.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace qb::test {

PdfInfo pdfInfo(const std::string& path) {
  QProcess p;
  p.start("pdfinfo", {QString::fromStdString(path)});
  PdfInfo info;
  if (!p.waitForStarted() || !p.waitForFinished()) return info;
  info.ran = true;
  const QString out = QString::fromUtf8(p.readAllStandardOutput());
  auto pages = QRegularExpression("Pages:\\s+(\\d+)").match(out);
  if (pages.hasMatch()) info.pages = pages.captured(1).toInt();
  auto size = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts").match(out);
  if (size.hasMatch()) {
    info.width = size.captured(1).toDouble();
    info.height = size.captured(2).toDouble();
  }
  return info;
}

}  // namespace qb::test
