#include "app/data_sources/source_connection.h"

#include "data/db/backend_table.h"
#include "data/db/connection_attributes.h"

namespace qb::app {

namespace {

SourceOpening openKindBackend(std::int32_t kind, const std::string& connectionText) {
  data::db::BackendOpening opening =
      data::db::openBackend(kind, data::db::ConnectionAttributes(connectionText));
  return {std::move(opening.backend), std::move(opening.error)};
}

}  // namespace

SourceBackendMaker& sourceBackendMaker() {
  static SourceBackendMaker maker = openKindBackend;
  return maker;
}

std::shared_ptr<data::db::DbBackend> openSourceBackend(std::int32_t kind, const std::string& connectionText) {
  const SourceBackendMaker maker = sourceBackendMaker();
  return maker ? maker(kind, connectionText).backend : nullptr;
}

}  // namespace qb::app
