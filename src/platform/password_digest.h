#pragma once
// A password's digest: PBKDF2 with HMAC-SHA-256, by nettle.

#include <QByteArray>

namespace qb::platform {

// `bytes` bytes of key from the password and the salt; empty for no bytes
// or no iterations.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int bytes);

}  // namespace qb::platform
