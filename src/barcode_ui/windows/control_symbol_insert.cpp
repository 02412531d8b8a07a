#include "barcode_ui/windows/control_symbol_insert.h"

#include <QComboBox>
#include <algorithm>

#include "data/combined_data.h"
#include "data/combined_tables.h"
#include "platform/text.h"

namespace qb::barcode_ui {

QString insertControlSymbolToken(const QString& text, int caret, int row) {
  const std::string token = data::controlSymbolToken(row);
  if (token.empty()) return text;
  const qsizetype at = std::clamp<qsizetype>(caret, 0, text.size());
  return text.left(at) + QString::fromLatin1(token.data(), qsizetype(token.size())) + text.mid(at);
}

void fillControlSymbolList(QComboBox* list) {
  list->clear();
  for (int row = 0; row < data::kControlSymbolCount; ++row)
    list->addItem(platform::toQString(data::controlSymbolListText(row)), row);
  list->setCurrentIndex(0);
}

}  // namespace qb::barcode_ui
