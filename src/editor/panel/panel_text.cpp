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

std::string crLfLines(std::string gbk) {
  // A line end is one byte in the label's encoding, never part of a character.
  std::string lines;
  lines.reserve(gbk.size());
  for (size_t i = 0; i < gbk.size(); ++i) {
    if (gbk[i] == '\r' && i + 1 < gbk.size() && gbk[i + 1] == '\n') continue;
    if (gbk[i] == '\n') lines += '\r';
    lines += gbk[i];
  }
  return lines;
}

std::string toGbkLines(const QString& text) { return crLfLines(toGbk(text)); }

QString fromGbkLines(const std::string& gbk) {
  QString text = fromGbk(gbk);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

double numberOf(const QString& text) { return platform::leadingNumber(toGbk(text)); }

int wholeNumberOf(const QString& text) { return platform::leadingInteger(toGbk(text)); }

}  // namespace qb::editor
