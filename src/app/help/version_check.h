#pragma once
// The check for a newer version: the version file of the UI language is
// fetched over HTTP from the address in the settings file (`[verchk] url`)
// and compared with this build's stamp.
#include <QString>
#include <optional>
#include <string>

namespace qb::app {

// The address the version files lie under, without a trailing "/".
QString versionServerAddress();
// The version file's path for a UI language.
const char* versionFilePath(int uiLanguage);

enum class DownloadStatus { Done, Unreachable, Failed };
struct Download {
  DownloadStatus status = DownloadStatus::Failed;
  std::string bytes;
};
// Fetches a URL, waiting at most `timeoutMs` while the window keeps serving events.
Download downloadVersionText(const QString& url, int timeoutMs = 10000);

// Compares the downloaded text with the build stamp and tells the user.
void checkNewVersion();

}  // namespace qb::app
