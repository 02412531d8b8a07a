#pragma once
// The last check of a PDF file a writer handed over: whether it ends with
// its end-of-file marker. A document whose last writes were lost (a disk
// that filled under a writer that does not report its write errors) has
// none, and is not printed or named as if it were whole.

#include <filesystem>

namespace qb::platform::gdi {

bool pdfEndsWhole(const std::filesystem::path& file);

}  // namespace qb::platform::gdi
