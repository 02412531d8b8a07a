#pragma once
// The file a job for a CUPS queue is written to before the queue gets it:
// made exclusively in the temporary folder, so that no other job shares
// it, handed to the queue only once it was written whole, and removed in
// every case, so that a job that fails (a full disk) prints nothing and
// leaves nothing behind.

#include <filesystem>
#include <string>

#include "platform/print/cups_module.h"

namespace qb::platform::gdi {

// What the queue is told besides the file, as Qt's own CUPS jobs tell it.
struct CupsJobOptions {
  std::string media;  // the page size's key ("A4", "Custom.60x40mm")
  int copies = 1;
  std::string format = "application/pdf";  // the file's MIME type
  bool pagesCounted = true;                // whether CUPS counts the pages its printer takes
};

class CupsSpool {
 public:
  CupsSpool() = default;
  ~CupsSpool();
  CupsSpool(const CupsSpool&) = delete;
  CupsSpool& operator=(const CupsSpool&) = delete;

  // Makes the spool file, its name ending in `suffix`; false, with error()
  // (GBK) saying why.
  bool create(const char* suffix = ".pdf");
  const std::filesystem::path& file() const { return file_; }
  // Hands the whole file to the queue (UTF-8 names), its calls waiting as
  // `wait` says, and removes it; false, with error() saying why, when it is
  // not whole (a PDF that does not end as one; whoever wrote another kind
  // of file said so already), the server does not take it, the queue
  // refuses it or its printer does not take it.
  bool submit(const std::string& queue, const std::string& title, const CupsJobOptions& options,
              CupsWait& wait);
  const std::string& error() const { return error_; }
  // What became of the job submitted (Printed once submit succeeded).
  CupsJobEnd jobEnd() const { return jobEnd_; }

 private:
  void remove();

  std::filesystem::path file_;
  std::string error_;
  CupsJobEnd jobEnd_ = CupsJobEnd::NotPrinted;
};

}  // namespace qb::platform::gdi
