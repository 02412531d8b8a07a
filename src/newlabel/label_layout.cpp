#include "newlabel/label_layout.h"

#include <algorithm>

#include "newlabel/field_texts.h"
#include "newlabel/paper_tables.h"
#include "platform/text.h"
#include "print/layout/page_layout.h"
#include "text/half_width.h"
#include "text/translation_hook.h"

namespace qb::newlabel {
namespace {

std::string translated(const char* utf8) { return text::translated(platform::gbk(utf8)); }

void setPaperOfItem(NewLabelFields& f, int item) {
  const PaperItem& paper = paperItems()[static_cast<size_t>(item)];
  f.paperWidth = paper.width;
  f.paperHeight = paper.height;
}

}  // namespace

document::LabelSettings labelSettingsFromFields(const NewLabelFields& f) {
  document::LabelSettings s;
  s.printerKind = f.ordinaryPrinter ? 0 : 1;
  s.paperIndex = f.paperItem;
  s.paperWidth = boxLength(f.paperWidth);
  s.paperHeight = boxLength(f.paperHeight);
  s.horizontalGap = boxLength(f.horizontalGap);
  s.verticalGap = boxLength(f.verticalGap);
  s.topMargin = boxLength(f.topMargin);
  s.leftMargin = boxLength(f.leftMargin);
  s.startPosition = 1;
  s.arrangement = f.columnByColumn ? 1 : 0;
  s.autoFit = f.autoFit ? 1 : 0;
  s.printPageNumbers = 0;
  s.labelQuantity = 1;
  s.orientation = f.portrait ? 0 : 1;
  s.mirror = f.mirror ? 1 : 0;
  s.rollColumns = boxCount(f.columns);
  s.columns = boxCount(f.columns);
  s.rows = boxCount(f.rows);
  s.printHeader = 0;
  s.pixelDriver = f.pixelDriver ? 1 : 0;
  s.designDpi = f.pixelDriver ? resolutionOfItem(f.resolutionItem) : 0;
  s.quantity = document::QuantitySettings{};
  s.quantity.quantityFromField = 0;
  s.quantity.copiesPerLabel = 1;
  s.cutLineColour = 0;
  s.bleed = 3.0f;
  s.cutLineStyle = 0;
  s.cutLineLength = 5.0f;
  s.cutLineWidth = 0.1f;
  return s;
}

void updatePaperFields(NewLabelFields& f) {
  if (f.ordinaryPrinter) return;
  f.paperItem = kCustomPaperItem;
  const double columns = boxNumber(f.columns);  // as typed, not truncated
  const double gap = boxNumber(f.horizontalGap);
  const double across = f.portrait ? boxNumber(f.labelWidth) : boxNumber(f.labelHeight);
  const double along = f.portrait ? boxNumber(f.labelHeight) : boxNumber(f.labelWidth);
  f.paperWidth = lengthText(static_cast<float>(across * columns + gap * (columns - 1)));
  f.paperHeight = lengthText(along);
}

void showRowAndColumnCounts(NewLabelFields& f, const document::LabelSettings& s) {
  f.autoFit = s.autoFit != 0;
  if (s.printerKind == 1) {
    f.columns = std::to_string(s.rollColumns);
    f.rows = std::string(1, '1');
  } else {
    f.columns = std::to_string(s.columns);
    f.rows = std::to_string(s.rows);
  }
}

LayoutOutcome recomputeNewLabelLayout(NewLabelFields& f, document::LabelDocument& document,
                                      print::PrintRun& run) {
  updatePaperFields(f);
  document.labelSettings = labelSettingsFromFields(f);
  document::LabelPage& page = document.labelPage;
  page.width = boxLength(f.labelWidth);
  page.height = boxLength(f.labelHeight);
  if (f.shape >= 0 && f.shape <= 3) {
    page.shape = f.shape;
    if (f.shape == 2) page.cornerSize = boxLength(text::removeAllSpaces(f.cornerSize));
  }
  // The page the run lays out: the paper, or the roll k labels wide.
  document::LabelSettings roll = document.labelSettings;
  roll.rollColumns = std::max(1, roll.rollColumns);
  const print::PageLayout layout = print::deriveRunLayout(roll, page, document.labelSettings.labelQuantity);
  run.setPageLayout(layout);
  LayoutOutcome outcome;
  outcome.pages = run.computePageCount(document.labelSettings);
  if (outcome.pages < 0) {
    outcome.warning = translated("打印数量无效！");
  } else if (outcome.pages == 0) {
    outcome.warning = translated("纸张尺寸小于标签尺寸！");
  } else {
    outcome.across = run.getLabelsAcross();
    outcome.down = run.getLabelsDown();
    outcome.notice =
        print::sheetOverflowText(print::sheetOverflow(layout, outcome.across, outcome.down), outcome.across,
                                 outcome.down, [](std::string_view gbk) { return text::translated(gbk); });
    showRowAndColumnCounts(f, document.labelSettings);
  }
  return outcome;
}

void chooseOrdinaryPrinter(NewLabelFields& f) {
  f.ordinaryPrinter = true;
  f.pixelDriver = false;
  f.topMargin = lengthText(4);
  f.leftMargin = lengthText(5);
  f.paperItem = kA4PaperItem;
  setPaperOfItem(f, kA4PaperItem);
  f.autoFit = true;
}

void chooseLabelPrinter(NewLabelFields& f) {
  f.ordinaryPrinter = false;
  f.pixelDriver = false;
  f.autoFit = false;
  f.rows = std::string(1, '1');
  f.columns = std::string(1, '1');
  f.verticalGap = f.topMargin = f.leftMargin = lengthText(0);
}

bool choosePaperItem(NewLabelFields& f, int item) {
  if (item < 0 || item >= static_cast<int>(paperItems().size())) return false;
  f.paperItem = item;
  if (item == kCustomPaperItem) return false;
  setPaperOfItem(f, item);
  return true;
}

bool chooseAutoFit(NewLabelFields& f, bool on, document::LabelSettings& s) {
  s.autoFit = on ? 1 : 0;
  showRowAndColumnCounts(f, s);
  return on;
}

void chooseShape(NewLabelFields& f, int shape) { f.shape = shape; }

}  // namespace qb::newlabel
