#include "platform/password_digest.h"

#include "platform/network_module.h"
#include "platform/program_modules.h"

namespace qb::platform {

std::optional<QByteArray> pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                                       int bytes) {
  if (programModuleFailure(ProgramModule::Network)) return std::nullopt;
  static const auto derive = QB_MODULE_FUNCTION(ProgramModule::Network, qb_network_pbkdf2_sha256);
  return derive(password, salt, iterations, bytes);
}

}  // namespace qb::platform
