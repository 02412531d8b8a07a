#include "platform/gdi/font_script.h"

#include <atomic>

namespace qb::platform::gdi {
namespace {

// Set by the interface's thread, read by every thread that draws.
struct ScriptState {
  std::atomic<FallbackScript> script{FallbackScript::Simplified};
  std::atomic<uint64_t> generation{0};
};

ScriptState& state() {
  static ScriptState s;
  return s;
}

}  // namespace

void setFallbackScript(FallbackScript script) {
  ScriptState& s = state();
  if (s.script.exchange(script) == script) return;
  ++s.generation;
}

FallbackScript fallbackScript() { return state().script.load(); }

uint64_t fallbackGeneration() { return state().generation.load(); }

void forgetFontsFound() { ++state().generation; }

}  // namespace qb::platform::gdi
