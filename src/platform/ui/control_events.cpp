#include "platform/ui/control_events.h"

namespace qb::platform {
namespace {

bool suppressed = false;

}  // namespace

SuppressControlEvents::SuppressControlEvents() : previous_(suppressed) { suppressed = true; }
SuppressControlEvents::~SuppressControlEvents() { suppressed = previous_; }
bool controlEventsSuppressed() { return suppressed; }

}  // namespace qb::platform
