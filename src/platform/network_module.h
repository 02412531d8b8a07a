#pragma once
// The call of the network module (quilbar-network.so, program_modules.h):
// a URL fetched through Qt's network access. The module holds that library
// (with its proxy and Kerberos clients), which the program does not link:
// only the version check asks for it. The program never defines this
// function; it calls it through QB_MODULE_FUNCTION (url_download.h).

#include <QByteArray>
#include <QString>
#include <string>

namespace qb::platform {

enum class DownloadStatus { Done, Unreachable, Failed };

struct UrlDownload {
  DownloadStatus status = DownloadStatus::Failed;
  std::string bytes;
};

}  // namespace qb::platform

// Fetches `url`, waiting at most `timeoutMs` while the caller's thread keeps
// serving its events.
extern "C" void qb_network_download(const QString& url, int timeoutMs, qb::platform::UrlDownload& result);
