#include "editor/panel/code_panel_lists.h"

#include <QStringList>
#include <cmath>
#include <set>

#include "barcode/aztec/size_tables.h"
#include "barcode/datamatrix/size_table.h"
#include "barcode/symbology_table.h"
#include "barcode/twod/micro_pdf417_tables.h"
#include "barcode/twod/two_d_symbologies.h"
#include "editor/panel/linear_panel_rows.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "file/magnification_widths.h"
#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::editor {

namespace {

// A caption the page shows in place of its own, in the interface's language.
QString shownCaption(const char* utf8) { return fromGbk(text::translated(platform::gbk(utf8))); }

}  // namespace

int magnificationIndexOfModuleWidth(float mils) {
  const auto& widths = file::magnificationWidths();
  for (size_t i = 0; i < widths.size(); ++i)
    if (widths[i] == mils) return int(i) + 1;
  return 0;
}

bool usesRatioCombo(barcode::Symbology code) {
  const barcode::SymbologyInfo* info = barcode::findSymbology(code);
  return info && info->usesRatio;
}

void fillBarcodeRatioCombo(const document::LabelDocument& document, PanelControls& c,
                           platform::ControlName combo, float mils, barcode::Symbology code) {
  c.clearItems(combo);
  if (usesRatioCombo(code)) {
    int dpi = document.labelSettings.designDpi;
    double dot = document.labelSettings.pixelDriver != 0 && dpi > 0 ? 1000.0 / dpi : 1.0;
    int n = int(std::floor(mils / dot));
    c.addItem(combo, QStringLiteral("2.00"), 0);
    for (int i = 1; i < n; ++i) c.addItem(combo, fixedText(double(2 * n + i) / n, 2), i);
    c.addItem(combo, QStringLiteral("3.00"), n > 1 ? n : 1);
  } else {
    for (int i = 0; i <= 10; ++i) c.addItem(combo, fixedText(2.0 + i / 10.0, 2), i);
  }
}

void fillCheckMethodCombo(PanelControls& c, platform::ControlName combo, barcode::Symbology code) {
  c.clearItems(combo);
  if (const barcode::SymbologyInfo* info = barcode::findSymbology(code))
    for (size_t i = 0; i < info->checkMethods.size(); ++i)
      c.addItem(combo, fromGbk(info->checkMethods[i]), int(i));
  c.setCurrentIndex(combo, 0);
  c.setEnabled(combo, false);
}

void fillLinearBarcodePanel(PanelControls& c) {
  int index = c.currentIndex(panel::条码类型组合框);
  if (index < 0) return;
  barcode::Symbology code = barcode::symbologyOfCode(c.itemValue(panel::条码类型组合框, index));
  const barcode::SymbologyInfo* info = barcode::findSymbology(code);
  c.setEnabled(panel::一维码控制符号按钮, info && info->replacesControlSymbols);
  c.setEditRules(panel::条码数字编辑框, {});
  c.setEnabled(panel::条码显示起终符选择框, false);
  c.setText(panel::条码显示起终符选择框, QStringLiteral("首尾符“*”"));
  c.setEnabled(panel::条码自校验选择框, false);
  c.setEnabled(panel::条码窄单元值, true);
  c.setCurrentIndex(panel::条码选择夹, 2);
  c.setVisible(panel::条码_不显示字符括号选择框, false);
  if (!info) return;
  c.setEditRules(panel::条码数字编辑框,
                 {info->digitsOnly ? 3 : 0, info->upperCase ? 2 : 0, info->dataBoxMaxLength});
  if (info->eanUpc) {
    c.setCurrentIndex(panel::条码选择夹, 0);
    c.setText(
        panel::条码静区标记选择框,
        shownCaption(code == barcode::Symbology::Ean8 || code == barcode::Symbology::Ean13 ? "静区符号 >"
                                                                                           : "字号统一"));
    return;
  }
  const LinearPanelRow& row = linearPanelRow(code);
  if (row.startStopCaption) {
    if (*row.startStopCaption) c.setText(panel::条码显示起终符选择框, shownCaption(row.startStopCaption));
    c.setEnabled(panel::条码显示起终符选择框, true);
  }
  if (row.checkDigit == CheckDigitBox::Enabled) c.setEnabled(panel::条码自校验选择框, true);
  if (row.aiBrackets) c.setVisible(panel::条码_不显示字符括号选择框, true);
}

void fillCode2DSizeCombos(PanelControls& c, barcode::Symbology code) {
  if (code == barcode::Symbology::DataMatrix || code == barcode::Symbology::Gs1DataMatrix) {
    c.clearItems(panel::DataMatrix_大小);
    c.addItem(panel::DataMatrix_大小, QStringLiteral("自动_长方形"), -2);
    c.addItem(panel::DataMatrix_大小, QStringLiteral("自动_正方形"), -1);
    // GS1 Data Matrix also offers the DMRE rectangles, after the others.
    const int sizes = code == barcode::Symbology::Gs1DataMatrix ? barcode::kDataMatrixSizeCount : 30;
    for (int index = 0; index < sizes; ++index) {
      int order = barcode::dataMatrixOrderOfSizeIndex(index);
      if (order < 0) continue;
      const barcode::DataMatrixSize& size = barcode::dataMatrixSizes()[size_t(order)];
      QString text = QString("%1 x %2").arg(size.rows).arg(size.columns);
      if (size.dmre) text += QStringLiteral("(DMRE)");
      c.addItem(panel::DataMatrix_大小, text, index);
    }
    c.setCurrentIndex(panel::DataMatrix_大小, 1);
  } else if (code == barcode::Symbology::Aztec) {
    c.clearItems(panel::Aztex_大小);
    c.addItem(panel::Aztex_大小, QStringLiteral("自动"), 0);
    for (int layers = 1; layers <= barcode::kAztecCompactLayers; ++layers) {
      int side = barcode::aztecSide({true, layers});
      c.addItem(panel::Aztex_大小, QString("%1 x %1 Compact").arg(side), layers);
    }
    for (int layers = 1; layers <= barcode::kAztecFullRangeLayers; ++layers) {
      int side = barcode::aztecSide({false, layers});
      c.addItem(panel::Aztex_大小, QString("%1 x %1").arg(side), layers + barcode::kAztecCompactLayers);
    }
    c.clearItems(panel::Aztex_纠错);
    const char* const levels[] = {"自动", "10% + 3 words", "23% + 3 words", "36% + 3 words", "50% + 3 words"};
    for (int i = 0; i < 5; ++i) c.addItem(panel::Aztex_纠错, QString::fromUtf8(levels[i]), i);
    c.setCurrentIndex(panel::Aztex_大小, 0);
    c.setCurrentIndex(panel::Aztex_纠错, 0);
  }
}

void fillMicroPdfRowCombo(PanelControls& c) {
  int columns = c.currentIndex(panel::mPDF_列组合框);
  std::set<int> rows;
  for (const barcode::MicroPdf417Size& size : barcode::microPdf417Sizes())
    if (columns <= 0 || size.columns == columns) rows.insert(size.rows);
  c.clearItems(panel::mPDF_行组合框);
  c.addItem(panel::mPDF_行组合框, QStringLiteral("Auto"), 0);
  for (int r : rows) c.addItem(panel::mPDF_行组合框, QString::number(r), r);
  c.setCurrentIndex(panel::mPDF_行组合框, 0);
}

void enableCode2DTextControls(PanelControls& c, bool on) {
  for (platform::ControlName name :
       {panel::二维码字体属性按钮, panel::二维码字体组合框, panel::二维码字号组合框, panel::二维码字型工具条})
    c.setEnabled(name, on);
}

}  // namespace qb::editor
