// The network module's password digest: Qt's PBKDF2.
#include <QCryptographicHash>
#include <QPasswordDigestor>

#include "platform/network_module.h"

extern "C" QByteArray qb_network_pbkdf2_sha256(const QByteArray& password, const QByteArray& salt,
                                               int iterations, int bytes) {
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt, iterations, bytes);
}
