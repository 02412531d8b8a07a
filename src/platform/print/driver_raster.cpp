#include "platform/print/driver_raster.h"

#include <fcntl.h>
#include <unistd.h>

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "platform/print/cups_module.h"
#include "platform/program_modules.h"
#include "platform/text.h"

namespace qb::platform::gdi {
namespace {

// The imageable area of the sheet, white where the sheet does not reach it.
QImage imageableArea(const QImage& sheet, const CupsRasterFormat& f) {
  if (f.left == 0 && f.top == 0 && sheet.width() == f.width && sheet.height() == f.height) return sheet;
  QImage area(f.width, f.height, QImage::Format_RGB32);
  area.fill(Qt::white);
  QPainter painter(&area);
  painter.drawImage(QPoint(-f.left, -f.top), sheet);
  painter.end();
  return area;
}

// One bit a dot, `blackBit` for a black dot; the bits past the row's last
// dot stay white.
void packBits(const QImage& area, const CupsRasterFormat& f, bool blackBit, std::vector<uint8_t>& rows) {
  // Qt's ordered dither keeps 0 and 255 as they are and dithers the greys
  // between, as a raster driver's own halftone would.
  const QImage mono = area.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::OrderedDither);
  const bool monoBlackIsOne = qGray(mono.color(1)) < 128;
  const bool invert = monoBlackIsOne != blackBit;
  const size_t perRow = static_cast<size_t>(f.bytesPerRow);
  const int lastBits = f.width % 8;
  const uint8_t lastMask = lastBits == 0 ? 0xFF : static_cast<uint8_t>(0xFF << (8 - lastBits));
  const size_t used = static_cast<size_t>((f.width + 7) / 8);
  const uint8_t white = blackBit ? 0x00 : 0xFF;
  for (int y = 0; y < f.height; ++y) {
    const uchar* in = mono.constScanLine(y);
    uint8_t* out = rows.data() + perRow * static_cast<size_t>(y);
    for (size_t i = 0; i < used; ++i) out[i] = invert ? static_cast<uint8_t>(~in[i]) : in[i];
    out[used - 1] = static_cast<uint8_t>((out[used - 1] & lastMask) | (white & ~lastMask));
    std::fill(out + used, out + perRow, white);
  }
}

// Eight bits a dot, as grey (255 white) or as black (255 black).
void greyRows(const QImage& area, const CupsRasterFormat& f, bool black, std::vector<uint8_t>& rows) {
  const QImage grey = area.convertToFormat(QImage::Format_Grayscale8);
  const size_t perRow = static_cast<size_t>(f.bytesPerRow);
  for (int y = 0; y < f.height; ++y) {
    const uchar* in = grey.constScanLine(y);
    uint8_t* out = rows.data() + perRow * static_cast<size_t>(y);
    for (int x = 0; x < f.width; ++x) out[x] = black ? static_cast<uint8_t>(255 - in[x]) : in[x];
  }
}

void rgbRows(const QImage& area, const CupsRasterFormat& f, std::vector<uint8_t>& rows) {
  const QImage rgb = area.convertToFormat(QImage::Format_RGB888);
  const size_t perRow = static_cast<size_t>(f.bytesPerRow);
  const size_t used = std::min(perRow, static_cast<size_t>(f.width) * 3);
  for (int y = 0; y < f.height; ++y)
    std::memcpy(rows.data() + perRow * static_cast<size_t>(y), rgb.constScanLine(y), used);
}

// A sheet across the paper's length (a landscape page) turned onto the
// paper, a quarter turn counter-clockwise, as CUPS turns such a page of a
// PDF: its top edge along the paper's left edge.
QImage onThePaper(const QImage& sheet, const CupsRasterFormat& f) {
  const bool sheetAcross = sheet.width() > sheet.height(), paperAcross = f.width > f.height;
  if (sheetAcross == paperAcross || sheet.width() == sheet.height() || f.width == f.height) return sheet;
  return sheet.transformed(QTransform().rotate(-90));
}

}  // namespace

std::vector<uint8_t> driverRows(const QImage& sheet, const CupsRasterFormat& format) {
  std::vector<uint8_t> rows(static_cast<size_t>(format.bytesPerRow) * static_cast<size_t>(format.height), 0);
  if (format.width <= 0 || format.height <= 0) return rows;
  const QImage area = imageableArea(onThePaper(sheet, format), format);
  switch (format.pixels) {
    case CupsPixels::BlackBits:
      packBits(area, format, true, rows);
      break;
    case CupsPixels::WhiteBits:
      packBits(area, format, false, rows);
      break;
    case CupsPixels::Grey:
      greyRows(area, format, false, rows);
      break;
    case CupsPixels::Black:
      greyRows(area, format, true, rows);
      break;
    case CupsPixels::Rgb:
      rgbRows(area, format, rows);
      break;
    case CupsPixels::Unsupported:
      break;
  }
  return rows;
}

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
