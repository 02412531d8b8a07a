#pragma once
// Hands a finished PDF file to a CUPS queue (libcups), as the job's one
// document: the queue's filters print it on the paper asked for.

#include <cstdint>
#include <filesystem>
#include <string>

namespace qb::platform::gdi {

struct CupsSpoolOptions {
  std::string queue;   // UTF-8
  std::string title;   // UTF-8
  int copies = 1;
  // The paper in 0.1 mm, portrait.
  int32_t paperWidthTenthMm = 0, paperHeightTenthMm = 0;
};

// Empty when the server took the job; else the server's message.
std::string spoolPdfToCups(const std::filesystem::path& pdf, const CupsSpoolOptions& options);

}  // namespace qb::platform::gdi
