#pragma once
// The options of libcups a job goes with: the job's paper, copies and
// format, then every option the user keeps for the queue (lpoptions) that
// the job does not set, as the standard client lp hands a job. The raster
// pages of a job are laid out with the same options the job is handed with.

#include <cups/cups.h>

#include "platform/print/cups_module.h"

namespace qb::platform::gdi {

// Options of libcups's option list, freed with it.
class CupsOptions {
 public:
  CupsOptions() = default;
  ~CupsOptions() { cupsFreeOptions(count_, list_); }
  CupsOptions(const CupsOptions&) = delete;
  CupsOptions& operator=(const CupsOptions&) = delete;

  void add(const char* name, const char* value) { count_ = cupsAddOption(name, value, count_, &list_); }
  // Each option of `dest` that this list does not hold yet; the queue's
  // own attributes that come with them are no options. A list that names
  // its paper (a job's: the label's) keeps it: the user's default paper
  // for the queue (PageSize in lpoptions) does not replace it.
  void addMissingFrom(const cups_dest_t& dest);
  const char* get(const char* name) const { return cupsGetOption(name, count_, list_); }
  int count() const { return count_; }
  cups_option_t* list() const { return list_; }

 private:
  int count_ = 0;
  cups_option_t* list_ = nullptr;
};

// The job's options, then the user's for its queue `dest` (as the server
// listed it; null: none).
void addJobOptions(const CupsSubmission& job, const cups_dest_t* dest, CupsOptions& options);

}  // namespace qb::platform::gdi
