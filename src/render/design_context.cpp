#include "render/design_context.h"

namespace qb::render {

// Every call returns the same context, built on first use.
DesignContext& designContext() {
  static DesignContext context(document::labelDocument());
  return context;
}

}  // namespace qb::render
