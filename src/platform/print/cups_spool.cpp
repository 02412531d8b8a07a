#include "platform/print/cups_spool.h"

#include <cerrno>
#include <string_view>
#include <system_error>

#include "platform/files.h"
#include "platform/gdi/pdf/pdf_file_check.h"
#include "platform/partial_files.h"
#include "platform/print/cups_module.h"
#include "platform/print/print_messages.h"
#include "platform/print/print_server_wait.h"
#include "platform/program_modules.h"
#include "platform/text.h"

namespace qb::platform::gdi {

CupsSpool::~CupsSpool() { remove(); }

bool CupsSpool::create(const char* suffix) {
  std::error_code unset;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(unset);
  const std::optional<std::filesystem::path> made =
      unset ? std::nullopt : createUniqueFile(folder / (std::string("quilbar-print-job") + suffix));
  if (!made) {
    error_ =
        print_text::fillIn(gbk(print_text::kJobNotWritten), {gbk(fileErrorText(unset ? ENOENT : errno))});
    return false;
  }
  file_ = *made;
  return true;
}

bool CupsSpool::submit(const std::string& queue, const std::string& title, const CupsJobOptions& options,
                       CupsWait& wait) {
  if (options.format == "application/pdf" && !pdfEndsWhole(file_)) {
    error_ = gbk(print_text::kJobNotWrittenWhole);
    remove();
    return false;
  }
  if (const std::optional<std::string> failure = programModuleFailure(ProgramModule::Printers)) {
    error_ = print_text::fillIn(gbk(print_text::kJobNotHanded), {utf8ToGbk(*failure)});
    remove();
    return false;
  }
  static const auto hand = QB_MODULE_FUNCTION(ProgramModule::Printers, qb_cups_submit);
  const CupsSubmission job{queue,          file_.string(), title, options.media,
                           options.copies, options.format, &wait, options.pagesCounted};
  std::string refusal;
  jobEnd_ = hand(job, refusal);
  remove();
  if (jobEnd_ != CupsJobEnd::Printed) {
    // A server that went away or did not answer refused nothing: it is the
    // reason, and what became of the job follows it.
    error_ = utf8ToGbk(refusal);
    if (wait.end != CupsWaitEnd::Answered)
      error_ = printServerFailureText(wait) + (error_.empty() ? "" : gbk("；") + error_);
    return false;
  }
  return true;
}

void CupsSpool::remove() {
  if (file_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
  forgetPartialFile(file_);
  file_.clear();
}

}  // namespace qb::platform::gdi
