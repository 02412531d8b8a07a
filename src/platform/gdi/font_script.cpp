#include "platform/gdi/font_script.h"

namespace qb::platform::gdi {
namespace {

struct ScriptState {
  FallbackScript script = FallbackScript::Simplified;
  uint64_t generation = 0;
};

ScriptState& state() {
  static ScriptState s;
  return s;
}

}  // namespace

void setFallbackScript(FallbackScript script) {
  ScriptState& s = state();
  if (s.script == script) return;
  s.script = script;
  ++s.generation;
}

FallbackScript fallbackScript() { return state().script; }

uint64_t fallbackGeneration() { return state().generation; }

}  // namespace qb::platform::gdi
