#include "platform/print/cups_spool.h"

#include <cups/cups.h>

#include <cerrno>
#include <string_view>
#include <system_error>

#include "platform/files.h"
#include "platform/gdi/pdf_file_check.h"
#include "platform/text.h"

namespace qb::platform::gdi {

CupsSpool::~CupsSpool() { remove(); }

bool CupsSpool::create() {
  std::error_code unset;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(unset);
  const std::optional<std::filesystem::path> made =
      unset ? std::nullopt : createUniqueFile(folder / "quilbar-print-job.pdf");
  if (!made) {
    error_ = "the print job could not be written: " + gbk(fileErrorText(unset ? ENOENT : errno));
    return false;
  }
  file_ = *made;
  return true;
}

bool CupsSpool::submit(const std::string& queue, const std::string& title, const CupsJobOptions& options) {
  if (!pdfEndsWhole(file_)) {
    error_ = "the print job could not be written whole";
    remove();
    return false;
  }
  cups_option_t* list = nullptr;
  int count = 0;
  if (!options.media.empty()) count = cupsAddOption("media", options.media.c_str(), count, &list);
  if (options.copies > 1) {
    count = cupsAddOption("copies", std::to_string(options.copies).c_str(), count, &list);
    count = cupsAddOption("Collate", "True", count, &list);
  }
  count = cupsAddOption("sides", "one-sided", count, &list);
  const int job = cupsPrintFile(queue.c_str(), file_.c_str(), title.c_str(), count, list);
  cupsFreeOptions(count, list);
  remove();
  if (job == 0) {
    error_ = "the printer refused the job: " + gbk(cupsLastErrorString());
    return false;
  }
  return true;
}

void CupsSpool::remove() {
  if (file_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
  file_.clear();
}

}  // namespace qb::platform::gdi
