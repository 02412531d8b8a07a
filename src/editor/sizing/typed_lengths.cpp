#include "editor/sizing/typed_lengths.h"

#include "editor/panel/panel_text.h"

namespace qb::editor {

double readTypedMillimetres(const QString& text) {
  QString bare = text;
  bare.remove(QChar(' '));
  bare.remove(QChar('m'));
  return numberOf(bare);
}

QString millimetreText(double units) { return fixedText(units / 100.0, 2) + QStringLiteral(" mm"); }

}  // namespace qb::editor
