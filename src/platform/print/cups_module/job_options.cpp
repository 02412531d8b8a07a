#include "platform/print/cups_module/job_options.h"

#include <string>
#include <string_view>

namespace qb::platform::gdi {
namespace {

// The options that name a paper: a list that names one keeps it.
bool paperOption(std::string_view name) {
  return name == "PageSize" || name == "PageRegion" || name == "media" || name == "media-col";
}

}  // namespace

void CupsOptions::addMissingFrom(const cups_dest_t& dest) {
  const bool paperNamed = get("media") != nullptr;
  for (int i = 0; i < dest.num_options; ++i) {
    const std::string_view name(dest.options[i].name);
    if (name.starts_with("printer-") || name.starts_with("marker-") || name == "device-uri") continue;
    if (paperNamed && paperOption(name)) continue;
    if (get(dest.options[i].name) == nullptr) add(dest.options[i].name, dest.options[i].value);
  }
}

void addJobOptions(const CupsSubmission& job, const cups_dest_t* dest, CupsOptions& options) {
  if (!job.media.empty()) options.add("media", job.media.c_str());
  if (job.copies > 1) {
    options.add("copies", std::to_string(job.copies).c_str());
    options.add("Collate", "True");
  }
  options.add("sides", "one-sided");
  if (!job.format.empty()) options.add("document-format", job.format.c_str());
  if (dest != nullptr) options.addMissingFrom(*dest);
}

}  // namespace qb::platform::gdi
