/*
 * Prepares a page's graphic or file header in two steps. settlePageHeader works out the content of
 * each copy in page order, and settledHeaderDrawing wraps the results in callbacks that look a
 * copy up by its number and draw it. The callbacks refer to the device context, document, header
 * file and copies without owning them, so these must outlive the returned PageHeaderDrawing.
 */
#include "print/layout/page_header_copies.h"

#include "data/ui/wizard_finish.h"
#include "print/layout/page_header_graphic.h"

namespace qb::print {

// The pointer leads into `copies` and is good only until that vector changes; null means the
// number was not settled.
const PageHeaderCopies::Copy* PageHeaderCopies::find(int number) const {
  for (const Copy& copy : copies)
    if (copy.number == number) return &copy;
  return nullptr;
}

PageHeaderCopies settlePageHeader(document::LabelDocument& document, HeaderFileRun& headerFile,
                                  const PageLayout& layout, int page, data::OutputDevice device,
                                  const std::function<text::Moment()>& now) {
  PageHeaderCopies settled;
  const auto& settings = document.labelSettings;
  if (settings.printHeader != 1) return settled;
  const auto kind = static_cast<document::HeaderKind>(settings.header.kind);
  if (kind == document::HeaderKind::Graphic) {
    const int object = data::findObjectIndexByName(document, settings.header.graphicName);
    if (object == 0) return settled;
    for (const int number : pageHeaderCopies(document, layout, page)) {
      // This reference must not be kept past its pass of the loop, as the next emplace_back may
      // move the elements.
      PageHeaderCopies::Copy& copy = settled.copies.emplace_back();
      copy.number = number;
      copy.graphic = settleHeaderGraphicCopy(document, object, number, now);
      // The copy that stops is kept as the last one: with labels 4, 5 and 6 and a stop at 5, 4 and
      // 5 are stored and find(6) gives null.
      if (copy.graphic.step == render::SettledHeaderGraphic::Step::Stop) break;
    }
  } else if (kind == document::HeaderKind::File && headerFile.loaded) {
    for (const int number : pageHeaderCopies(document, layout, page)) {
      PageHeaderCopies::Copy& copy = settled.copies.emplace_back();
      copy.number = number;
      copy.file = settleHeaderFileCopy(headerFile, number, device, now);
      if (!copy.file.whole) break;
    }
  }
  return settled;
}

PageHeaderDrawing settledHeaderDrawing(platform::gdi::DeviceContext& dc,
                                       const document::LabelDocument& document,
                                       const HeaderFileRun* headerFile, const PageHeaderCopies& copies,
                                       const render::DrawingRun& run) {
  PageHeaderDrawing drawing;
  drawing.graphic = [&dc, &document, &copies, run](int object, int label, platform::gdi::Point at) {
    const PageHeaderCopies::Copy* copy = copies.find(label);
    // A number without a settled copy yields false and draws nothing.
    return copy && render::drawSettledHeaderGraphic(dc, document, object, copy->graphic, at, run);
  };
  // Without a loaded header file, `drawing.file` is not assigned here.
  if (headerFile != nullptr && headerFile->loaded) {
    drawing.fileBlock = headerFile->block;
    drawing.file = [&dc, headerFile, &copies, run](int number, platform::gdi::Point at) {
      const PageHeaderCopies::Copy* copy = copies.find(number);
      return copy && render::drawSettledHeaderFile(dc, headerFile->document, copy->file, at, run);
    };
  }
  return drawing;
}

}  // namespace qb::print
