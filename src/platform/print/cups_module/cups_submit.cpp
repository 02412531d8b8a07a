// The printers module's job submission: a whole file handed to a queue with
// the job's options, as cupsPrintFile hands it (Create-Job, then the file
// as the job's one document), over a connection whose every wait is
// bounded by the job's.
#include <cups/cups.h>

#include <array>
#include <fstream>

#include "platform/print/cups_module.h"
#include "platform/print/cups_module/job_options.h"
#include "platform/print/cups_module/server_connection.h"

namespace {

using qb::platform::gdi::CupsOptions;
using qb::platform::gdi::CupsSubmission;
using qb::platform::gdi::ServerConnection;

// The file as the job's one document; false when any of it did not go.
bool sendDocument(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, int job,
                  const CupsSubmission& submission, const CupsOptions& options) {
  const char* format = options.get("document-format");
  std::ifstream file(submission.file, std::ios::binary);
  if (!file ||
      cupsStartDestDocument(http, dest, info, job, submission.title.c_str(),
                            format ? format : CUPS_FORMAT_AUTO, 0, nullptr, 1) != HTTP_STATUS_CONTINUE)
    return false;
  std::array<char, 64 * 1024> buffer{};
  bool sent = true;
  while (sent && file.read(buffer.data(), buffer.size()).gcount() > 0)
    sent =
        cupsWriteRequestData(http, buffer.data(), static_cast<size_t>(file.gcount())) == HTTP_STATUS_CONTINUE;
  sent = sent && file.eof();
  // The request is ended either way, so that a refusal reads as one.
  const bool finished = cupsFinishDestDocument(http, dest, info) == IPP_STATUS_OK;
  return sent && finished;
}

}  // namespace

extern "C" bool qb_cups_submit(const CupsSubmission& job, std::string& error) {
  qb::platform::gdi::CupsWait ownWait;
  ServerConnection server(job.wait != nullptr ? *job.wait : ownWait);
  cups_dest_t* dest = server.destination(job.queue);
  if (dest == nullptr) {
    error = server.serverFailed() ? cupsLastErrorString() : "the queue does not exist";
    return false;
  }
  CupsOptions options;
  addJobOptions(job, dest, options);
  cups_dinfo_t* info = cupsCopyDestInfo(server.http(), dest);
  int id = 0;
  const bool created =
      info != nullptr && cupsCreateDestJob(server.http(), dest, info, &id, job.title.c_str(), options.count(),
                                           options.list()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
  const bool sent = created && sendDocument(server.http(), dest, info, id, job, options);
  if (!sent) {
    error = cupsLastErrorString();
    // A job the server made but did not get whole prints nothing.
    if (created && !server.serverFailed()) cupsCancelDestJob(server.http(), dest, id);
    server.serverFailed();
  }
  cupsFreeDestInfo(info);
  return sent;
}
