#include "platform/print/driver_raster.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "platform/print/cups_module.h"
#include "platform/print/print_messages.h"
#include "platform/program_modules.h"
#include "platform/text.h"

namespace qb::platform::gdi {

const char* rasterMimeType(QueueRaster raster) {
  for (const RasterType& known : kRasterTypes)
    if (known.raster == raster) return known.mime;
  return kCupsRasterFormat;
}

DriverRaster::~DriverRaster() { close(); }

bool DriverRaster::open(const std::filesystem::path& file, const CupsSubmission& job) {
  if (const std::optional<std::string> failure = programModuleFailure(ProgramModule::Printers)) {
    error_ = utf8ToGbk(*failure);
    return false;
  }
  fd_ = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd_ < 0) {
    error_ = print_text::fillIn(gbk(print_text::kJobNotWritten), {gbk(fileErrorText(errno))});
    return false;
  }
  static const auto start = QB_MODULE_FUNCTION(ProgramModule::Printers, qb_cups_raster_open);
  std::string refusal;
  raster_ = start(job, fd_, format_, refusal);
  if (raster_ == nullptr) {
    error_ = utf8ToGbk(refusal);
    close();
    return false;
  }
  return true;
}

bool DriverRaster::writeFailed(int errorNumber) {
  error_ = print_text::fillIn(gbk(print_text::kJobNotWritten),
                              {gbk(fileErrorText(errorNumber != 0 ? errorNumber : EIO))});
  return false;
}

bool DriverRaster::beginPage() {
  static const auto begin = QB_MODULE_FUNCTION(ProgramModule::Printers, qb_cups_raster_begin_page);
  if (raster_ == nullptr) return writeFailed(EBADF);
  // The errno of this write, not one an earlier call left behind.
  errno = 0;
  return begin(raster_) || writeFailed(errno);
}

bool DriverRaster::addRows(const uint8_t* rows, int count) {
  static const auto write = QB_MODULE_FUNCTION(ProgramModule::Printers, qb_cups_raster_rows);
  if (raster_ == nullptr) return writeFailed(EBADF);
  errno = 0;
  return write(raster_, rows, count) || writeFailed(errno);
}

bool DriverRaster::addPage(const std::vector<uint8_t>& rows) {
  const size_t expected = static_cast<size_t>(format_.bytesPerRow) * static_cast<size_t>(format_.height);
  if (rows.size() != expected) {
    error_ = print_text::fillIn(gbk(print_text::kJobNotWritten), {gbk(print_text::kPageOfAnotherSize)});
    return false;
  }
  return beginPage() && addRows(rows.data(), format_.height);
}

bool DriverRaster::finish() {
  static const auto end = QB_MODULE_FUNCTION(ProgramModule::Printers, qb_cups_raster_close);
  // The module writes the last rows as it closes the file: a full disk
  // may be found only now.
  errno = 0;
  bool whole = raster_ != nullptr && end(raster_);
  const int failedWrite = whole ? 0 : errno;
  raster_ = nullptr;
  // The queue gets the file only once it is on the disk.
  whole = whole && ::fsync(fd_) == 0;
  const int closed = fd_ < 0 ? -1 : ::close(fd_);
  fd_ = -1;
  if (failedWrite != 0) return writeFailed(failedWrite);
  if (!whole || closed != 0) {
    error_ = gbk(print_text::kJobNotWrittenWhole);
    return false;
  }
  return true;
}

void DriverRaster::close() {
  if (raster_ != nullptr) {
    static const auto end = QB_MODULE_FUNCTION(ProgramModule::Printers, qb_cups_raster_close);
    end(raster_);
    raster_ = nullptr;
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace qb::platform::gdi
