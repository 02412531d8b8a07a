#include "platform/print/cups_module/destination_ppds.h"

#include <cstdlib>

namespace qb::platform::gdi {
namespace {

bool isClass(const cups_dest_t& dest) {
  const char* type = cupsGetOption("printer-type", dest.num_options, dest.options);
  return type != nullptr && (std::strtol(type, nullptr, 10) & CUPS_PRINTER_CLASS) != 0;
}

// The printers of a class as the server names them; none when it does not
// answer.
std::vector<std::string> classMembers(const cups_dest_t& dest, ServerConnection& server) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  const std::string uri = queueUri(dest.name);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "member-names");
  ipp_t* answer = cupsDoRequest(server.http(), request, "/");
  std::vector<std::string> members;
  ipp_attribute_t* names = ippFindAttribute(answer, "member-names", IPP_TAG_NAME);
  for (int i = 0; names != nullptr && i < ippGetCount(names); ++i)
    if (const char* name = ippGetString(names, i, nullptr)) members.emplace_back(name);
  ippDelete(answer);
  return members;
}

}  // namespace

std::vector<PrinterPpd> destinationPpds(const cups_dest_t& dest, const CupsOptions& options,
                                        ServerConnection& server) {
  const std::vector<std::string> printers =
      isClass(dest) ? classMembers(dest, server) : std::vector<std::string>{dest.name};
  std::vector<PrinterPpd> ppds;
  for (const std::string& printer : printers) {
    std::unique_ptr<QueuePpd> ppd = QueuePpd::open(printer, options, server.http());
    if (!ppd) return {};
    ppds.push_back({printer, std::move(ppd)});
  }
  return ppds;
}

}  // namespace qb::platform::gdi
