#include "platform/print/driver_raster.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "platform/print/cups_module.h"
#include "platform/program_modules.h"
#include "platform/text.h"

namespace qb::platform::gdi {

DriverRaster::~DriverRaster() { close(); }

bool DriverRaster::open(const std::filesystem::path& file, const CupsSubmission& job) {
  if (const std::optional<std::string> failure = programModuleFailure(ProgramModule::Printers)) {
    error_ = utf8ToGbk(*failure);
    return false;
  }
  fd_ = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd_ < 0) {
    error_ = "the print job could not be written: " + gbk(fileErrorText(errno));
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

bool DriverRaster::addPage(const std::vector<uint8_t>& rows) {
  static const auto page = QB_MODULE_FUNCTION(ProgramModule::Printers, qb_cups_raster_page);
  const size_t expected = static_cast<size_t>(format_.bytesPerRow) * static_cast<size_t>(format_.height);
  if (raster_ == nullptr || rows.size() != expected || !page(raster_, rows.data())) {
    error_ = "the print job could not be written: " + gbk(fileErrorText(errno != 0 ? errno : EIO));
    return false;
  }
  return true;
}

bool DriverRaster::finish() {
  static const auto end = QB_MODULE_FUNCTION(ProgramModule::Printers, qb_cups_raster_close);
  bool whole = raster_ != nullptr && end(raster_);
  raster_ = nullptr;
  // The queue gets the file only once it is on the disk.
  whole = whole && ::fsync(fd_) == 0;
  const int closed = fd_ < 0 ? -1 : ::close(fd_);
  fd_ = -1;
  if (!whole || closed != 0) {
    error_ = "the print job could not be written whole";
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
