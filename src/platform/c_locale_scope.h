#pragma once
// While a CLocaleScope lives, the calling thread formats and reads numbers in
// the C locale whatever locale the process runs in. For C libraries that write
// the numbers they hand over with printf (mdbtools writes "%.8g", "%.6f"),
// which under a decimal-comma locale would give "12,75".

#include <locale.h>

namespace qb::platform {

class CLocaleScope {
 public:
  CLocaleScope();
  ~CLocaleScope();
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t previous_;
};

}  // namespace qb::platform
