#pragma once
// The interface's fallback script set for a scope, and the one before it
// put back at its end.

#include "platform/gdi/fonts/font_script.h"

namespace qb::platform::gdi::test {

class FallbackScriptScope {
 public:
  explicit FallbackScriptScope(FallbackScript script) : kept_(fallbackScript()) { setFallbackScript(script); }
  ~FallbackScriptScope() { setFallbackScript(kept_); }
  FallbackScriptScope(const FallbackScriptScope&) = delete;
  FallbackScriptScope& operator=(const FallbackScriptScope&) = delete;

 private:
  FallbackScript kept_;
};

}  // namespace qb::platform::gdi::test
