#pragma once
// A password's digest, through the network module loaded on the first
// digest (network_module.h).

#include <QByteArray>
#include <optional>

namespace qb::platform {

// PBKDF2 with HMAC-SHA-256; nothing, the module's reason on standard error,
// when the network module does not load.
std::optional<QByteArray> pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                                       int bytes);

}  // namespace qb::platform
