#include "print/page_plan.h"

namespace qb::print {

void drawPageMarks(platform::gdi::DeviceContext& dc, const document::LabelDocument& document,
                   const PageMarks& marks, const PageHeaderDrawing& header) {
  drawPageNumberOnPrinter(dc, document, marks.layout, marks.page, marks.firstText, marks.lastText);
  drawPageHeaderOnPrinter(dc, document, marks.layout, marks.page, header);
  if (marks.withCutLines) drawCutLinesOnPrinter(dc, marks.layout, marks.cutSegments);
}

bool pageMarksReadOnlyTheDocument(const document::LabelDocument& document) {
  const auto& settings = document.labelSettings;
  if (settings.printHeader != 1) return true;
  const auto kind = static_cast<document::HeaderKind>(settings.header.kind);
  return kind != document::HeaderKind::Graphic && kind != document::HeaderKind::File;
}

void drawPagePlan(platform::gdi::DeviceContext& dc, const document::LabelDocument& document,
                  const PageLayout& layout, const std::vector<CutSegment>& cutSegments,
                  const PagePlan& plan) {
  for (const PagePlan::Label& label : plan.labels)
    render::drawSettledLabel(dc, document, label.settled, label.slot);
  if (!plan.marked) return;
  std::string lastText = plan.lastText;
  drawPageMarks(dc, document, {layout, cutSegments, plan.page, plan.firstText, lastText, plan.withCutLines},
                {});
}

}  // namespace qb::print
