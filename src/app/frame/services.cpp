#include "app/frame/services.h"

namespace qb::app {

FrameServices& services() {
  static FrameServices instance;
  return instance;
}

}  // namespace qb::app
