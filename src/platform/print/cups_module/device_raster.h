#pragma once
// A queue CUPS made no PPD for: `lpadmin -m everywhere` meeting a printer
// one of whose attributes CUPS cannot turn into a PPD (a resolution of 0, an
// odd urf-supported, a size it cannot name) still makes the queue, without
// a driver, and CUPS then hands each job to the printer as it is. A PDF
// given to a printer that takes raster only is refused by the printer, and
// CUPS completes the job with nothing printed. So such a queue's printer is
// asked what it takes, as CUPS's own IPP backend and `lpadmin -m
// everywhere` ask it (Get-Printer-Attributes: document-format-supported,
// pwg-raster-document-resolution-supported and -type-supported,
// urf-supported): a PDF when it takes one, else its PWG or Apple raster,
// with the page header libcups makes for the job's paper at the printer's
// resolution, or nothing, with why.

#include <cups/cups.h>
#include <cups/raster.h>

#include <string>

#include "platform/print/cups_module.h"

namespace qb::platform::gdi {

// What the printer of a queue without PPD is to get.
struct DeviceInput {
  enum class Kind { Pdf, Raster, Nothing } kind = Kind::Pdf;
  QueueRaster raster = QueueRaster::None;
  cups_page_header2_t header{};  // the raster's page, for Raster
  // Whether CUPS will count the pages the printer takes: its IPP backend
  // reports the printer's count; another device counts none.
  bool pagesCounted = false;
  // The job's paper by PWG's name, for an IPP printer (its backend hands
  // the job's options on as they are); empty: the job's own.
  std::string media;
  // Whether the job names a paper at all: a printer that lists none
  // refuses every job that names one, and prints one that names none on
  // what it holds.
  bool namesPaper = true;
  std::string refusal;  // why it takes nothing the program writes (UTF-8), for Nothing
};

// Asks the device of `dest` (a queue of the server, without PPD) within the
// job's deadline, for the job's paper `media` (a PWG or PPD name).
DeviceInput deviceInput(const cups_dest_t& dest, const std::string& media, const CupsWait& jobWait);

}  // namespace qb::platform::gdi
