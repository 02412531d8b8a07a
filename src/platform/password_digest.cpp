#include "platform/password_digest.h"

#include <nettle/pbkdf2.h>

namespace qb::platform {

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int bytes) {
  if (bytes < 1 || iterations < 1) return {};
  QByteArray key(bytes, Qt::Uninitialized);
  pbkdf2_hmac_sha256(static_cast<size_t>(password.size()), reinterpret_cast<const uint8_t*>(password.data()),
                     static_cast<unsigned>(iterations), static_cast<size_t>(salt.size()),
                     reinterpret_cast<const uint8_t*>(salt.data()), static_cast<size_t>(key.size()),
                     reinterpret_cast<uint8_t*>(key.data()));
  return key;
}

}  // namespace qb::platform
