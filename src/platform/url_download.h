#pragma once
// A URL fetched over the network, through the network module loaded on the
// first download (network_module.h).

#include <QString>

#include "platform/network_module.h"

namespace qb::platform {

// Fetches `url`, waiting at most `timeoutMs` while the window keeps serving
// events. Failed, the module's reason on standard error, when the network
// module does not load.
UrlDownload downloadUrl(const QString& url, int timeoutMs);

}  // namespace qb::platform
