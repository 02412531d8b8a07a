#pragma once
// The calls of the network module (quilbar-network.so, program_modules.h):
// a URL fetched through Qt's network access, and a password's digest by
// Qt's network library's digestor. The module holds that library (with its
// proxy and Kerberos clients), which the program does not link: only the
// version check and the login's password ask for it. The program never
// defines these functions; it calls them through QB_MODULE_FUNCTION
// (url_download.h, password_digest.h).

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
// PBKDF2 with HMAC-SHA-256: `bytes` bytes of key from the password and salt.
extern "C" QByteArray qb_network_pbkdf2_sha256(const QByteArray& password, const QByteArray& salt,
                                               int iterations, int bytes);
