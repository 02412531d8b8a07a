#include "print/output/paper_refusal.h"

#include "platform/numbers.h"
#include "platform/print/paper_fit.h"
#include "platform/text.h"

namespace qb::print {
namespace {

namespace gdi = platform::gdi;

// "210.00 × 297.00 mm" (GBK) and "210.0 x 297.0 mm".
std::string sizeText(int32_t width, int32_t height) {
  return platform::formatFixed(width / 10.0, 2) + platform::gbk(" × ") +
         platform::formatFixed(height / 10.0, 2) + " mm";
}
std::string plainSize(int32_t width, int32_t height) {
  return platform::formatFixed(width / 10.0, 1) + " x " + platform::formatFixed(height / 10.0, 1) + " mm";
}

PaperRefusal tooLarge(const gdi::PrinterInfo& printer, int32_t width, int32_t height,
                      const gdi::PaperSize& largest) {
  const std::string name = platform::gbkToUtf8(printer.name);
  return {platform::gbk("打印页面（") + sizeText(width, height) + platform::gbk("）大于打印机“") +
              printer.name + platform::gbk("”最大的纸张（") +
              sizeText(largest.widthTenthMm, largest.heightTenthMm) +
              platform::gbk("），超出纸张的部分打印不出来。请问是否继续打印？"),
          "the page of " + plainSize(width, height) + " is larger than the largest paper of the printer \"" +
              name + "\", " + plainSize(largest.widthTenthMm, largest.heightTenthMm)};
}

PaperRefusal notListed(const gdi::PrinterInfo& printer, int32_t width, int32_t height) {
  const gdi::PaperSize& fallback = printer.defaultPaper;
  const std::string name = platform::gbkToUtf8(printer.name);
  return {platform::gbk("打印机“") + printer.name + platform::gbk("”的驱动没有与打印页面（") +
              sizeText(width, height) + platform::gbk("）相同的纸张，页面会打印在驱动的默认纸张（") +
              sizeText(fallback.widthTenthMm, fallback.heightTenthMm) +
              platform::gbk("）上。请问是否继续打印？"),
          "the printer \"" + name + "\" has no paper of " + plainSize(width, height) +
              " (its driver takes its own sizes only; it would print on its default paper of " +
              plainSize(fallback.widthTenthMm, fallback.heightTenthMm) + ")"};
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
