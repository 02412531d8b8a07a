#include "platform/gdi/cups_spool.h"

#include <cups/cups.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace qb::platform::gdi {
namespace {

struct OptionsFree {
  int count = 0;
  void operator()(cups_option_t* options) const { cupsFreeOptions(count, options); }
};

}  // namespace

std::string spoolPdfToCups(const std::filesystem::path& pdf, const CupsSpoolOptions& options) {
  cups_option_t* list = nullptr;
  int count = 0;
  count = cupsAddOption("copies", std::to_string(std::max(1, options.copies)).c_str(), count, &list);
  if (options.paperWidthTenthMm > 0 && options.paperHeightTenthMm > 0) {
    char media[64];
    std::snprintf(media, sizeof media, "Custom.%gx%gmm", options.paperWidthTenthMm / 10.0,
                  options.paperHeightTenthMm / 10.0);
    count = cupsAddOption("media", media, count, &list);
  }
  // The pages are drawn the way they are to be read: landscape pages turn
  // onto the portrait paper as the queue's filters turn them.
  count = cupsAddOption("fit-to-page", "false", count, &list);
  const std::unique_ptr<cups_option_t, OptionsFree> owned(list, OptionsFree{count});
  const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, options.queue.c_str(), pdf.c_str(), options.title.c_str(),
                                 count, list);
  if (job > 0) return {};
  const char* message = cupsLastErrorString();
  return std::string("the printer did not take the job: ") + (message && *message ? message : "unknown error");
}

}  // namespace qb::platform::gdi
