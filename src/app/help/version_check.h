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

// How long the check waits for the version file.
inline constexpr int kVersionCheckTimeoutMs = 10000;

// Compares the downloaded text with the build stamp and tells the user.
void checkNewVersion();

}  // namespace qb::app
