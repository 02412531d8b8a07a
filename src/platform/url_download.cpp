#include "platform/url_download.h"

#include "platform/program_modules.h"

namespace qb::platform {

UrlDownload downloadUrl(const QString& url, int timeoutMs) {
  UrlDownload result;
  if (programModuleFailure(ProgramModule::Network)) return result;
  static const auto fetch = QB_MODULE_FUNCTION(ProgramModule::Network, qb_network_download);
  fetch(url, timeoutMs, result);
  return result;
}

}  // namespace qb::platform
