// The printers module's job submission: a whole file handed to a queue with
// the job's options, as cupsPrintFile hands it (Create-Job, then the file
// as the job's one document), then followed until its printer has taken it
// (job_watch.h), over a connection whose every wait is bounded by the
// job's.
#include <cups/cups.h>

#include <array>
#include <fstream>

#include "platform/print/cups_module.h"
#include "platform/print/cups_module/job_options.h"
#include "platform/print/cups_module/job_watch.h"
#include "platform/print/cups_module/server_connection.h"
#include "platform/print/print_messages.h"

namespace {

using qb::platform::gdi::CupsOptions;
using qb::platform::gdi::CupsSubmission;
using qb::platform::gdi::ServerConnection;

std::string refused() {
  return qb::platform::gdi::print_text::fillIn(qb::platform::gdi::print_text::kJobRefused,
                                               {cupsLastErrorString()});
}

// The job made on the queue with the job's options, as cupsCreateJob makes
// it once it has found the queue; 0 when the server did not make it.
int createJob(http_t* http, const char* queue, const CupsSubmission& job, const CupsOptions& options) {
  const std::string uri = qb::platform::gdi::queueUri(queue);
  ipp_t* request = ippNewRequest(IPP_OP_CREATE_JOB);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, job.title.c_str());
  cupsEncodeOptions2(request, options.count(), options.list(), IPP_TAG_OPERATION);
  cupsEncodeOptions2(request, options.count(), options.list(), IPP_TAG_JOB);
  const std::string resource = std::string("/printers/") + queue;
  ipp_t* response = cupsDoRequest(http, request, resource.c_str());
  ipp_attribute_t* id = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER);
  const int made =
      cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE && id != nullptr ? ippGetInteger(id, 0) : 0;
  ippDelete(response);
  return made;
}

// The file as the job's one document; false when any of it did not go.
bool sendDocument(http_t* http, const char* queue, int job, const CupsSubmission& submission,
                  const CupsOptions& options) {
  const char* format = options.get("document-format");
  std::ifstream file(submission.file, std::ios::binary);
  if (!file || cupsStartDocument(http, queue, job, submission.title.c_str(),
                                 format ? format : CUPS_FORMAT_AUTO, 1) != HTTP_STATUS_CONTINUE)
    return false;
  std::array<char, 64 * 1024> buffer{};
  bool sent = true;
  while (sent && file.read(buffer.data(), buffer.size()).gcount() > 0)
    sent =
        cupsWriteRequestData(http, buffer.data(), static_cast<size_t>(file.gcount())) == HTTP_STATUS_CONTINUE;
  sent = sent && file.eof();
  // The request is ended either way, so that a refusal reads as one.
  const bool finished = cupsFinishDocument(http, queue) == IPP_STATUS_OK;
  return sent && finished;
}

}  // namespace

extern "C" qb::platform::gdi::CupsJobEnd qb_cups_submit(const CupsSubmission& job, std::string& error) {
  using qb::platform::gdi::CupsJobEnd;
  qb::platform::gdi::CupsWait ownWait;
  ServerConnection server(job.wait != nullptr ? *job.wait : ownWait);
  const cups_dest_t* dest = server.destination(job.queue);
  if (dest == nullptr) {
    error = server.refusal().empty() ? refused() : server.refusal();
    // A server that failed refused nothing: its failure is the reason.
    if (server.serverFailed()) error.clear();
    return CupsJobEnd::NotPrinted;
  }
  CupsOptions options;
  addJobOptions(job, dest, options);
  const int id = createJob(server.http(), dest->name, job, options);
  if (id == 0 || !sendDocument(server.http(), dest->name, id, job, options)) {
    error = refused();
    if (!server.serverFailed()) {
      // A job the server made but did not get whole prints nothing.
      if (id != 0) cupsCancelJob2(server.http(), dest->name, id, 0);
      return CupsJobEnd::NotPrinted;
    }
    // A server silent over the end of the document may have the job whole:
    // it is cancelled, or said to be one that may still print. The
    // server's failure is the reason (the wait says it).
    error.clear();
    if (id == 0) return CupsJobEnd::NotPrinted;
    return qb::platform::gdi::cancelledEnd(qb::platform::gdi::cancelForCertain(server, dest->name, id), id,
                                           error);
  }
  // Accepted is not printed: the printer may still refuse it.
  return qb::platform::gdi::followJob(server, dest->name, id, job.pagesCounted, error);
}
