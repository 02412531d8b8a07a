#include "print/output/paper_refusal.h"

#include "platform/numbers.h"
#include "platform/print/paper_fit.h"
#include "platform/print/print_messages.h"
#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::print {
namespace {

namespace gdi = platform::gdi;

// "210.00 × 297.00 mm" (GBK).
std::string sizeText(int32_t width, int32_t height) {
  return platform::formatFixed(width / 10.0, 2) + platform::gbk(" × ") +
         platform::formatFixed(height / 10.0, 2) + " mm";
}

// The question (GBK, translated as it is shown) and the reason told when it
// is answered No: the same words without the question, in the UI language,
// the printer's name as it is (UTF-8).
PaperRefusal refusal(const char* said, const char* question, std::initializer_list<std::string_view> args) {
  using gdi::print_text::fillIn;
  return {fillIn(platform::gbk(said), args) + platform::gbk(question),
          platform::gbkToUtf8(fillIn(text::translated(platform::gbk(said)), args))};
}

PaperRefusal tooLarge(const gdi::PrinterInfo& printer, int32_t width, int32_t height,
                      const gdi::PaperSize& largest) {
  return refusal(
      gdi::print_text::kPageLargerThanPaper, gdi::print_text::kPageLargerQuestion,
      {sizeText(width, height), printer.name, sizeText(largest.widthTenthMm, largest.heightTenthMm)});
}

PaperRefusal notListed(const gdi::PrinterInfo& printer, int32_t width, int32_t height) {
  const gdi::PaperSize& fallback = printer.defaultPaper;
  return refusal(
      gdi::print_text::kNoPaperOfPage, gdi::print_text::kNoPaperQuestion,
      {printer.name, sizeText(width, height), sizeText(fallback.widthTenthMm, fallback.heightTenthMm)});
}

}  // namespace

std::optional<PaperRefusal> paperRefusalFor(const gdi::PrinterInfo& printer, int32_t width, int32_t height) {
  const gdi::PaperChoice choice = gdi::choosePaper(printer, width, height);
  switch (choice.fit) {
    case gdi::PaperFit::TooLarge:
      return tooLarge(printer, width, height, choice.largest);
    case gdi::PaperFit::NotListed:
      return notListed(printer, width, height);
    default:
      return std::nullopt;
  }
}

}  // namespace qb::print
