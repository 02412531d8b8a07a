#include "editor/panel/panel_text.h"

#include "platform/numbers.h"
#include "platform/text.h"

namespace qb::editor {

QString fixedText(double value, int decimals) {
  return QString::number(platform::roundHalfAway(value, decimals), 'f', decimals);
}

QString plainNumber(double value) { return QString::number(value, 'g', 7); }

QString intText(long long value) { return QString::number(value); }

QString fromGbk(const std::string& gbk) { return platform::toQString(gbk); }

std::string toGbk(const QString& text) { return platform::fromQString(text); }

std::string toGbkLines(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return toGbk(text);
}

QString fromGbkLines(const std::string& gbk) {
  QString text = fromGbk(gbk);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

double numberOf(const QString& text) { return platform::leadingNumber(toGbk(text)); }

int wholeNumberOf(const QString& text) { return platform::leadingInteger(toGbk(text)); }

}  // namespace qb::editor
