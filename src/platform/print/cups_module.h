#pragma once
// The calls of the printers module (quilbar-printers.so, program_modules.h):
// the CUPS queues as Qt's printer support sees them, and a job handed to a
// queue. The module holds Qt's printer support and the CUPS client library,
// which the program itself does not link: a run that never asks for a CUPS
// printer never loads them. The program never defines these functions; it
// calls them through QB_MODULE_FUNCTION.

#include <QList>
#include <QPageSize>
#include <QString>
#include <string>
#include <vector>

namespace qb::platform::gdi {

// A CUPS queue as the module reports it.
struct CupsQueue {
  QString name;
  bool isDefault = false;
  int defaultDpi = 0;
  std::vector<int> resolutions;
  QList<QPageSize> papers;
  QPageSize defaultPaper;
};

// What a job tells the queue besides its file.
struct CupsSubmission {
  std::string queue;  // UTF-8
  std::string file;
  std::string title;  // UTF-8
  std::string media;  // the page size's key ("A4", "Custom.60x40mm")
  int copies = 1;
};

}  // namespace qb::platform::gdi

// The queues CUPS offers, the default marked; none when it offers none.
extern "C" void qb_cups_queues(std::vector<qb::platform::gdi::CupsQueue>& queues);
// Hands the file to the queue; false with `error` (the client's words, UTF-8)
// when the queue refuses it.
extern "C" bool qb_cups_submit(const qb::platform::gdi::CupsSubmission& job, std::string& error);
